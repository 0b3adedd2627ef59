#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace glyphwell {

// Keys of one section and their values, in the order they are written.
using ProfileValues = std::vector<std::pair<std::string, std::string>>;

// The grammar of an INI text and the lookups over it, the way the Windows private-profile
// functions read a file: section and key names match without regard to letter case, values are
// trimmed, the first of two equal keys is the one read.
namespace profile {

// Texts longer than this are cut when read.
constexpr std::size_t kTextLimit = 1023;
// Values are looked up in the first kReadLimit bytes of a text only, so that a huge file costs
// no more to read than a large one.
constexpr std::size_t kReadLimit = 1 << 20;

std::string_view trimmed(std::string_view text);
bool sameName(std::string_view a, std::string_view b);

enum class LineKind { Other, Section, Key };

// One line of the text: its bytes without the line ending, and what it declares.
struct Line
{
    std::size_t begin = 0; // offset of the line in the text
    std::size_t end = 0;   // offset of its line ending (or of the end of the text)
    std::size_t next = 0;  // offset of the following line
    LineKind kind = LineKind::Other;
    std::string_view name;  // section or key name, trimmed
    std::string_view value; // trimmed, for keys
};

// The lines of a text one after the other, without keeping them: a file of millions of lines
// costs no memory beyond its own bytes. A line ends at CR LF, LF or a CR alone.
class LineReader
{
public:
    explicit LineReader(std::string_view text) : text_(text) {}

    // The next line, or false at the end of the text.
    bool next(Line& line);

private:
    void classify(Line& line) const;

    std::string_view text_;
    std::size_t at_ = 0;
};

// Walks the lines and tells for each whether it lies in the wanted section. Sections of the
// same name count as one; key lines before any section belong to none.
class SectionWalk
{
public:
    SectionWalk(std::string_view text, std::string_view section) : lines_(text), section_(section)
    {
    }

    bool next(Line& line)
    {
        if (!lines_.next(line))
            return false;
        if (line.kind == LineKind::Section)
            inside_ = sameName(line.name, section_);
        return true;
    }
    bool inside() const { return inside_; }

private:
    LineReader lines_;
    std::string_view section_;
    bool inside_ = false;
};

// An integer value by the private-profile rules, or nothing when it is unreadable.
std::optional<int> parseInteger(std::string_view value);

// The part of a text that lookups see: all of it up to kReadLimit bytes, else its whole lines
// within the first kReadLimit bytes.
std::string_view visiblePart(std::string_view text);

std::optional<std::string> lookup(std::string_view text, std::string_view section,
                                  std::string_view key);
std::vector<std::string> keysOf(std::string_view text, std::string_view section);

} // namespace profile

// What one reading of an INI file found, for any number of lookups.
class ProfileSnapshot
{
public:
    // Texts longer than this are cut when read.
    static constexpr std::size_t kTextLimit = profile::kTextLimit;

    ProfileSnapshot() = default;
    explicit ProfileSnapshot(std::string text) : text_(std::move(text)) {}

    // The value, at most kTextLimit characters; the default when the section or the key is
    // missing.
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    // Decimal, or hexadecimal after "0x"/"0X"; the default when missing or unreadable.
    int readInteger(std::string_view section, std::string_view key, int defaultValue) const;
    // An integer; anything but 0 is true.
    bool readBool(std::string_view section, std::string_view key, bool defaultValue) const;
    // The whole trimmed value, uncut, or nothing when the key is missing.
    std::optional<std::string> readRaw(std::string_view section, std::string_view key) const;
    // The key names of the section as they are spelt in the file, in file order.
    std::vector<std::string> keys(std::string_view section) const;

private:
    std::string text_;
};

} // namespace glyphwell
