#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glyphwell {

// An INI file read and written key by key, the way the Windows private-profile functions
// do it: section and key names match without regard to letter case, values are trimmed,
// and every call opens the file afresh, so several running copies see each other's writes.
//
// Text is 8-bit: values go in and come out as the bytes stored in the file.
//
// A write changes only the line of its key (or adds one); every other line keeps its bytes.
// Unlike the Windows functions, a write never rewrites the file in place: the new contents go
// to a temporary file beside it, which then replaces the old one by a rename, all under an
// exclusive lock on the file. A crash or a full disk thus leaves the old file whole, and two
// copies writing different keys at the same time keep both keys.
class ProfileFile
{
public:
    // Texts longer than this are cut when read.
    static constexpr std::size_t kTextLimit = 1023;

    explicit ProfileFile(std::string path);

    const std::string& path() const { return path_; }

    // The value, at most kTextLimit characters; the default when the file, the section or the
    // key is missing or the file cannot be read.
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

    // Each raises UserError("Unable to write to <full path>") on failure and leaves the file
    // as it was.
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, int value);
    void writeBool(std::string_view section, std::string_view key, bool value);

private:
    std::optional<std::string> contents() const;

    std::string path_;
};

// The rules that work on the text of a file, for the class above and its tests.
namespace profile {

// An integer value by the private-profile rules, or nothing when it is unreadable.
std::optional<int> parseInteger(std::string_view value);

std::optional<std::string> lookup(std::string_view text, std::string_view section,
                                  std::string_view key);
std::vector<std::string> keysOf(std::string_view text, std::string_view section);

// The text with the key set to the value: its line replaced where it stands, or appended to
// its section, or a new section appended at the end. Line endings follow the text's own
// (CR LF or LF; LF for an empty text).
std::string withValue(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value);

} // namespace profile

} // namespace glyphwell
