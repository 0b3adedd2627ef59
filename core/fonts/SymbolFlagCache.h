#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace glyphwell {

// What the font catalogue learnt from font files, kept between runs so that a start reads no
// font tables: for each face (file path and face index) whether it sets the symbol code page,
// valid while the file keeps its size and modification time. A file that is missing, stale
// or damaged in any way is simply not used, and the next save replaces it.
class SymbolFlagCache
{
public:
    struct FileStamp
    {
        std::int64_t size = 0;
        std::int64_t modifiedNs = 0;
        bool operator==(const FileStamp& other) const
        {
            return size == other.size && modifiedNs == other.modifiedNs;
        }
    };
    using Face = std::pair<std::string, int>; // path, face index
    struct Entry
    {
        FileStamp stamp;
        bool symbol = false;
        bool operator==(const Entry& other) const
        {
            return stamp == other.stamp && symbol == other.symbol;
        }
    };
    using Entries = std::map<Face, Entry>;

    // $XDG_CACHE_HOME/glyphwell/symbol-flags, or ~/.cache/glyphwell/symbol-flags; empty when
    // neither is known.
    static std::string defaultPath();

    // Loads the file at path (nothing when it is missing or unusable).
    explicit SymbolFlagCache(std::string path);

    // One reading of the catalogue: every face it uses is looked up, then kept (with the answer
    // read from the file on a miss); finishing writes the faces kept, when they differ from
    // the file's, so that faces of removed fonts drop out.
    std::optional<bool> lookup(const Face& face, const FileStamp& stamp) const;
    void keep(const Face& face, const FileStamp& stamp, bool symbol);
    // Replaces the cache in one step (replaceFile), so that a reader sees the old file or the
    // new one, never a part. Failures are silent: the cache only saves time.
    void finishReading();
    // One answer learnt outside a reading of the whole catalogue (a single family's faces):
    // added to what the file holds, which is written again only when the answer is new.
    void remember(const Face& face, const FileStamp& stamp, bool symbol);

    // The file's text and back. parse gives nothing for a text that is not exactly one this
    // program wrote (wrong header, a malformed line, a missing or wrong checksum).
    static std::string serialize(const Entries& entries);
    static std::optional<Entries> parse(std::string_view text);

private:
    void write(const Entries& entries) const;

    std::string path_;
    Entries stored_; // as the file holds them
    Entries kept_;   // by the reading under way
    mutable std::mutex mutex_;
};

} // namespace glyphwell
