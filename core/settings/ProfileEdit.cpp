#include "core/settings/ProfileEdit.h"

#include <optional>

#include "core/settings/ProfileText.h"

namespace glyphwell::profile {
namespace {

std::string_view lineEndingOf(std::string_view text)
{
    const std::size_t ending = text.find_first_of("\r\n");
    if (ending == std::string_view::npos || text[ending] == '\n')
        return "\n";
    return ending + 1 < text.size() && text[ending + 1] == '\n' ? "\r\n" : "\r";
}

} // namespace

TextEdit editForValue(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value)
{
    const std::string_view visible = visiblePart(text);
    const bool whole = visible.size() == text.size();
    const std::string_view eol = lineEndingOf(text);
    std::string keyLine;
    keyLine.append(key).append("=").append(value).append(eol);

    std::optional<Line> anchor; // the line a new key follows
    std::optional<Line> last;
    std::optional<std::size_t> firstSection;
    SectionWalk walk(visible, section);
    for (Line line; walk.next(line);) {
        last = line;
        if (line.kind == LineKind::Section && !firstSection)
            firstSection = line.begin;
        if (!walk.inside())
            continue;
        if (line.kind == LineKind::Key && sameName(line.name, key)) {
            // The key keeps its spelling and the line its ending.
            TextEdit edit{line.begin, line.end - line.begin, std::string(line.name)};
            edit.inserted.append("=").append(value);
            return edit;
        }
        if (line.kind == LineKind::Key || (line.kind == LineKind::Section && !anchor))
            anchor = line;
    }

    // The last line of the text may have no line ending of its own.
    const bool endsOpen = last && last->end == last->next;
    if (anchor && (whole || anchor->next + keyLine.size() <= kReadLimit)) {
        TextEdit edit{anchor->next, 0, {}};
        if (anchor->next == text.size() && endsOpen)
            edit.inserted.append(eol);
        edit.inserted.append(keyLine);
        return edit;
    }

    std::string block;
    block.append("[").append(section).append("]").append(eol).append(keyLine);
    if (whole) {
        TextEdit edit{text.size(), 0, {}};
        if (last) {
            if (endsOpen)
                edit.inserted.append(eol);
            if (!trimmed(text.substr(last->begin)).empty())
                edit.inserted.append(eol); // a blank line between sections
        }
        edit.inserted.append(block);
        return edit;
    }
    // Past the read limit the end of the file is out of the readers' sight: the section goes
    // before the first one, or at the very start, where they look first.
    const std::size_t at =
        firstSection && *firstSection + block.size() + eol.size() <= kReadLimit ? *firstSection : 0;
    return TextEdit{at, 0, block.append(eol)};
}

std::string withValue(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value)
{
    const TextEdit edit = editForValue(text, section, key, value);
    std::string result;
    result.reserve(text.size() + edit.inserted.size());
    result.append(text.substr(0, edit.at));
    result.append(edit.inserted);
    result.append(text.substr(edit.at + edit.removed));
    return result;
}

} // namespace glyphwell::profile
