/*
 * Hands a set of formats to the desktop's clipboard through Qt, or to whichever clipboard was
 * installed in its place. The choice is made at each systemClipboard() call, so a reference
 * fetched before an override still leads to the earlier one.
 */
#include "core/system/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace glyphwell {
namespace {

class DesktopClipboard : public Clipboard
{
public:
    void replaceContent(const std::vector<ClipboardItem>& items) override
    {
        // Qt's clipboard needs a running QGuiApplication; without one the items are dropped.
        if (!qGuiApp)
            return;
        auto* data = new QMimeData;
        for (const ClipboardItem& item : items) {
            data->setData(QString::fromStdString(item.mimeType),
                          QByteArray(item.bytes.data(), static_cast<qsizetype>(item.bytes.size())));
        }
        // The clipboard takes ownership of the data.
        QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
    }
};

// Returns the pointer by reference so that overrideClipboard can assign it. Nothing here deletes
// what it points to.
Clipboard*& installed()
{
    static Clipboard* clipboard = nullptr;
    return clipboard;
}

} // namespace

Clipboard& systemClipboard()
{
    static DesktopClipboard desktop;
    return installed() ? *installed() : desktop;
}

void overrideClipboard(Clipboard* clipboard)
{
    installed() = clipboard;
}

// The first match wins; the pointer leads into content and dangles once that is replaced.
const ClipboardItem* MemoryClipboard::find(const std::string& mimeType) const
{
    for (const ClipboardItem& item : content) {
        if (item.mimeType == mimeType)
            return &item;
    }
    return nullptr;
}

} // namespace glyphwell
