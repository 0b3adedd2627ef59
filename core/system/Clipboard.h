#pragma once

#include <string>
#include <vector>

namespace glyphwell {

// One representation of the clipboard's content: a MIME type and its bytes.
struct ClipboardItem
{
    std::string mimeType;
    std::string bytes;
};

// The system clipboard as the commands use it: empty it and place a set of formats in one go.
// A clipboard that is busy or refuses the data drops it silently; nothing is reported.
class Clipboard
{
public:
    virtual ~Clipboard() = default;
    virtual void replaceContent(const std::vector<ClipboardItem>& items) = 0;
};

// The clipboard of the running desktop, or the one a test installed.
Clipboard& systemClipboard();
void overrideClipboard(Clipboard* clipboard); // nullptr restores the desktop's

// Keeps what was placed, for tests and for the command-line companion.
class MemoryClipboard : public Clipboard
{
public:
    void replaceContent(const std::vector<ClipboardItem>& items) override { content = items; }
    const ClipboardItem* find(const std::string& mimeType) const;

    std::vector<ClipboardItem> content;
};

} // namespace glyphwell
