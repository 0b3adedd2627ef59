/*
 * Reads an INI text in place: a reader cuts it into lines and classifies them, a section walk
 * follows which section they lie in, and the lookups pick the key lines inside the wanted one.
 * Lookups first narrow the text with visiblePart. The names and values in a Line are views into
 * the text, which must outlive them; lookup and keysOf hand out copies. ProfileSnapshot holds the
 * text and adds typed reads, defaults and the length cut.
 */
#include "core/settings/ProfileText.h"

#include <algorithm>
#include <cstdint>

namespace glyphwell {
namespace profile {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Folds A to Z without asking the locale: bytes above 127 must match exactly, so an accented
// letter in the other case makes a different name.
char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The walk goes on through later sections of the same name, so a key absent from the first can
// still be found in the second; the first match in file order wins.
std::optional<Line> findKey(std::string_view text, std::string_view section, std::string_view key)
{
    SectionWalk walk(text, section);
    for (Line line; walk.next(line);)
        if (line.kind == LineKind::Key && walk.inside() && sameName(line.name, key))
            return line;
    return std::nullopt;
}

bool hexDigit(char c, unsigned& digit)
{
    if (c >= '0' && c <= '9')
        digit = static_cast<unsigned>(c - '0');
    else if (c >= 'a' && c <= 'f')
        digit = static_cast<unsigned>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F')
        digit = static_cast<unsigned>(c - 'A' + 10);
    else
        return false;
    return true;
}

} // namespace

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool sameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

bool LineReader::next(Line& line)
{
    if (at_ >= text_.size())
        return false;
    // Clears what the caller's reused Line held, since classify sets fields just for sections and
    // keys.
    line = Line{};
    line.begin = at_;
    const std::size_t ending = text_.find_first_of("\r\n", at_);
    if (ending == std::string_view::npos) {
        line.end = line.next = text_.size();
    } else {
        // For "a\r\nb" the first line gets end 1 and next 3. An ending that closes the text is
        // followed by no extra empty line.
        line.end = ending;
        line.next = ending + 1;
        if (text_[ending] == '\r' && ending + 1 < text_.size() && text_[ending + 1] == '\n')
            ++line.next;
    }
    classify(line);
    at_ = line.next;
    return true;
}

void LineReader::classify(Line& line) const
{
    const std::string_view content = trimmed(text_.substr(line.begin, line.end - line.begin));
    if (!content.empty() && content.front() == '[') {
        // "[ab]" has its bracket at 3, so 2 characters are taken from 1. Without a closing bracket
        // the rest of the line is the name.
        const std::size_t close = content.find(']');
        line.kind = LineKind::Section;
        line.name = trimmed(content.substr(
            1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    } else if (!content.empty() && content.front() != ';') {
        // The first '=' splits: "a=b=c" is key a with value b=c. A line that starts with '=' has
        // no name and stays Other.
        const std::size_t equals = content.find('=');
        if (equals != std::string_view::npos && equals > 0) {
            line.kind = LineKind::Key;
            line.name = trimmed(content.substr(0, equals));
            line.value = trimmed(content.substr(equals + 1));
        }
    }
}

std::optional<int> parseInteger(std::string_view value)
{
    // A bare "0x" or a signed "-0x10" falls through to the decimal part and fails there at the
    // 'x'.
    if (value.size() > 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X')) {
        // Up to 32 bits, read as a signed value: 0xFFFFFFFF is -1, as the platform the
        // files come from reads it.
        std::uint64_t number = 0;
        for (char c : value.substr(2)) {
            unsigned digit = 0;
            if (!hexDigit(c, digit))
                return std::nullopt;
            number = number * 16 + digit;
            if (number > 0xFFFFFFFFu)
                return std::nullopt;
        }
        return static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(number)));
    }
    bool negative = false;
    if (!value.empty() && (value.front() == '-' || value.front() == '+')) {
        negative = value.front() == '-';
        value.remove_prefix(1);
    }
    if (value.empty())
        return std::nullopt;
    std::int64_t number = 0;
    for (char c : value) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + (c - '0');
        // One above INT32_MAX passes here so that -2147483648 can be read; without the minus sign
        // it is refused below. Checking at each digit also keeps number from overflowing, however
        // long the value is.
        if (number > std::int64_t{INT32_MAX} + 1)
            return std::nullopt;
    }
    if (negative)
        number = -number;
    if (number > INT32_MAX || number < INT32_MIN)
        return std::nullopt;
    return static_cast<int>(number);
}

std::string_view visiblePart(std::string_view text)
{
    if (text.size() <= kReadLimit)
        return text;
    const std::string_view head = text.substr(0, kReadLimit);
    // A line that the limit cuts through is dropped whole, so that half a value is not taken for a
    // full one. If the head holds no line ending, nothing is visible.
    const std::size_t lastEnding = head.find_last_of("\r\n");
    return lastEnding == std::string_view::npos ? std::string_view()
                                                : head.substr(0, lastEnding + 1);
}

std::optional<std::string> lookup(std::string_view text, std::string_view section,
                                  std::string_view key)
{
    if (const std::optional<Line> line = findKey(visiblePart(text), section, key))
        return std::string(line->value);
    return std::nullopt;
}

std::vector<std::string> keysOf(std::string_view text, std::string_view section)
{
    std::vector<std::string> names;
    SectionWalk walk(visiblePart(text), section);
    for (Line line; walk.next(line);) {
        if (line.kind != LineKind::Key || !walk.inside())
            continue;
        // A repeated key is hidden by its first occurrence, as reads see it.
        if (std::none_of(names.begin(), names.end(),
                         [&](const std::string& name) { return sameName(name, line.name); }))
            names.emplace_back(line.name);
    }
    return names;
}

} // namespace profile

std::string ProfileSnapshot::readString(std::string_view section, std::string_view key,
                                        std::string_view defaultValue) const
{
    std::string value = readRaw(section, key).value_or(std::string(defaultValue));
    // The cut counts bytes and applies to the default too.
    if (value.size() > kTextLimit)
        value.resize(kTextLimit);
    return value;
}

int ProfileSnapshot::readInteger(std::string_view section, std::string_view key,
                                 int defaultValue) const
{
    const std::optional<std::string> value = readRaw(section, key);
    if (!value)
        return defaultValue;
    // An empty or unreadable value gives the default, just as a missing key does.
    return profile::parseInteger(*value).value_or(defaultValue);
}

bool ProfileSnapshot::readBool(std::string_view section, std::string_view key,
                               bool defaultValue) const
{
    // A word such as "true" is no integer, so it gives the default.
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

std::optional<std::string> ProfileSnapshot::readRaw(std::string_view section,
                                                    std::string_view key) const
{
    return profile::lookup(text_, section, key);
}

std::vector<std::string> ProfileSnapshot::keys(std::string_view section) const
{
    return profile::keysOf(text_, section);
}

} // namespace glyphwell
