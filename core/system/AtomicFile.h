#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace glyphwell {

// Owns one open file descriptor and closes it when it goes, unless it was released first.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd = -1) noexcept : fd_(fd) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept
    {
        reset(other.release());
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }
    void reset(int fd = -1) noexcept;
    int release() noexcept
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    // Closes now, so that the close's own error (a write the system deferred) is seen.
    bool close() noexcept;

private:
    int fd_;
};

// Writes every byte to an open descriptor; false when a write failed (short writes and
// signals are carried on from).
bool writeEveryByte(int descriptor, std::string_view bytes);

// The bytes of a file, given in pieces so that a large file need not be joined in memory.
using FilePieces = std::initializer_list<std::string_view>;

// The file a chain of symbolic links ends at (it need not exist yet), so that a replacement
// goes there rather than over the link; nothing for a loop of links.
std::optional<std::string> linkTarget(std::string path);

// How a replacement ended. Whatever the end, no new file is left behind but the target.
enum class Replacement {
    Done,        // the target holds the new bytes, flushed to disk
    NoTemporary, // the folder takes no new file (missing, or the user may not write it)
    CannotStore, // a byte could not be stored (a full disk): the target is as it was
    NotAllowed,  // the folder takes new files but does not let this user replace the target
                 // (a sticky folder such as /tmp)
    CannotPlace, // the new file cannot go under the name (a folder is there, say)
};

// Writes the bytes to a new file beside target and puts it in target's place in one step, so
// that a reader, a crash or a kill sees the old file or the new one, never a part. The new
// file has no name until it is whole where the system allows (an unnamed temporary file
// linked into place); elsewhere it is named like a hidden copy of the target (see
// isLeftoverTemporary) and removed on every failure. target names no link (see linkTarget).
// like, when given, is the file being replaced: its mode carries over, and its owner where
// the user may give it away (root writing for someone else).
Replacement replaceFile(const std::string& target, FilePieces pieces,
                        const struct stat* like = nullptr);

// Whether a name in target's folder is one that replaceFile gives its named copies.
bool isLeftoverTemporary(const std::string& target, std::string_view name);
// Removes the named copies of target that writers killed on the way left behind. Only safe
// while holding a lock that every writer of target holds until its copy is in place.
void removeLeftoverTemporaries(const std::string& target);

// An unnamed file in folder for scratch bytes, read and written, that nothing keeps once it is
// closed (a named one, unlinked at once, where the system has no unnamed files); not open when
// neither can be made.
FileDescriptor openScratchFile(const std::string& folder);

// How a save ended.
enum class Save { Done, CannotCreate, CannotStore };

// Saves bytes under a path, creating the file or replacing one that exists, by the rules of a
// file a user names:
// - a regular file (or a new one) is replaced by replaceFile; a symbolic link keeps pointing
//   at the file it named, and a loop of links is left alone;
// - a device or FIFO is written into as it stands, never replaced (a FIFO nobody reads
//   refuses at once rather than hanging the program);
// - a file made read-only stays as it is;
// - a file the user may write in a folder the user may not (no new file can go there), or in
//   a sticky folder, is overwritten in place, the only case that is not all or nothing.
// CannotStore when a byte cannot be stored; the target then keeps its old bytes.
Save saveFile(const std::string& path, std::string_view bytes);

} // namespace glyphwell
