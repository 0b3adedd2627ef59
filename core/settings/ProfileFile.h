#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/settings/ProfileText.h"

namespace glyphwell {

// An INI file read and written key by key, the way the Windows private-profile functions
// do it: section and key names match without regard to letter case, values are trimmed,
// and every call opens the file afresh, so several running copies see each other's writes.
//
// Text is 8-bit: values go in and come out as the bytes stored in the file. A file that
// begins with a UTF-8 byte-order mark keeps it; a UTF-16 file (with its byte-order mark) is
// read as UTF-8 and written back in UTF-16 as it came. Lines end in CR LF, LF or CR alone.
//
// Values are looked up in the first kReadLimit bytes of the file only, so that a huge file
// costs no more to read than a large one; a write still keeps every byte after that.
//
// A write changes only the line of its key (or adds one); every other line keeps its bytes.
// Unlike the Windows functions, a write never rewrites the file in place: the new contents
// replace the old file in one step (replaceFile), all under an exclusive lock on the file. A crash
// or a full disk thus leaves the old file whole, and two copies writing different keys at the same
// time keep both keys.
//
// The rules of the text are apart from the file: its grammar and lookups in ProfileText, its
// edits in ProfileEdit, its encodings in ProfileEncoding.
class ProfileFile
{
public:
    static constexpr std::size_t kTextLimit = ProfileSnapshot::kTextLimit;
    static constexpr std::size_t kReadLimit = profile::kReadLimit;

    // seedPath names a file that stands in for this one while it does not exist: reads see
    // it, and the first write starts from its contents.
    explicit ProfileFile(std::string path, std::string seedPath = {});

    const std::string& path() const { return path_; }

    // The file as it is now; empty when it is missing, is no regular file or cannot be read.
    ProfileSnapshot snapshot() const;

    // Each reads the file afresh; snapshot() reads it once for several keys.
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    int readInteger(std::string_view section, std::string_view key, int defaultValue) const;
    bool readBool(std::string_view section, std::string_view key, bool defaultValue) const;
    std::optional<std::string> readRaw(std::string_view section, std::string_view key) const;
    std::vector<std::string> keys(std::string_view section) const;

    // Each raises UserError("Unable to write to <full path>") on failure and leaves the file
    // as it was.
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    // Several keys of one section in one replacement of the file: all of them or none.
    void writeStrings(std::string_view section, const ProfileValues& values);
    // The keys that change makes of the file as it is, written in one replacement while the
    // file stays locked from its reading on: no other copy's write can come between them and
    // be lost. change may be called with a file that another copy has just changed; when it
    // gives no keys, nothing is written.
    void updateStrings(std::string_view section,
                       const std::function<ProfileValues(const ProfileSnapshot&)>& change);
    void writeInteger(std::string_view section, std::string_view key, int value);
    void writeBool(std::string_view section, std::string_view key, bool value);

private:
    std::string path_;
    std::string seedPath_;
};

} // namespace glyphwell
