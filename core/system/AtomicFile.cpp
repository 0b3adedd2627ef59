#include "core/system/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace glyphwell {

void FileDescriptor::reset(int fd) noexcept
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = fd;
}

bool FileDescriptor::close() noexcept
{
    return ::close(release()) == 0;
}

bool writeEveryByte(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t put = ::write(descriptor, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

namespace {

// Symbolic links followed this far at most, as the kernel does.
constexpr int kLinkHops = 40;
constexpr int kTemporaryNameAttempts = 100;
constexpr std::size_t kTemporarySuffixLength = 6;
constexpr std::string_view kSuffixLetters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Named copies are ".<file name>.XXXXXX" beside the file: hidden, and told apart by the
// pattern from anything a user keeps there.
std::string temporaryPrefix(const std::string& target)
{
    return "." + nameOf(target) + ".";
}

std::string temporaryName(const std::string& target)
{
    thread_local std::mt19937_64 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> letter(0, kSuffixLetters.size() - 1);
    std::string name = folderOf(target) + "/" + temporaryPrefix(target);
    for (std::size_t i = 0; i < kTemporarySuffixLength; ++i)
        name += kSuffixLetters[letter(random)];
    return name;
}

bool isFullDisk(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

// The bytes, the mode and owner of the file replaced, all flushed to disk.
Replacement fill(int fd, FilePieces pieces, const struct stat* like)
{
    if (like) {
        // Best effort: a file root writes for its owner stays the owner's.
        if ((like->st_uid != ::geteuid() || like->st_gid != ::getegid()) &&
            ::fchown(fd, like->st_uid, like->st_gid) != 0) {
        }
        if (::fchmod(fd, like->st_mode & 07777) != 0)
            return Replacement::CannotStore;
    }
    for (const std::string_view piece : pieces)
        if (!writeEveryByte(fd, piece))
            return Replacement::CannotStore;
    return ::fsync(fd) == 0 ? Replacement::Done : Replacement::CannotStore;
}

// Puts a whole file, known by its name, in the target's place.
Replacement placeNamed(const std::string& name, const std::string& target)
{
    if (::rename(name.c_str(), target.c_str()) == 0)
        return Replacement::Done;
    const int error = errno;
    ::unlink(name.c_str());
    return error == EPERM || error == EACCES ? Replacement::NotAllowed : Replacement::CannotPlace;
}

// Gives an unnamed file a name: the target's, when there is no file under it yet, else a
// temporary one that then replaces the target. Nothing when the system will not name it (no
// /proc, a file system that refuses the link), and the caller starts again with a named file,
// whose own failure then tells what is wrong.
std::optional<Replacement> placeUnnamed(int fd, const std::string& target)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return Replacement::Done;
    if (errno != EEXIST)
        return std::nullopt;
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        const std::string name = temporaryName(target);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return placeNamed(name, target);
        if (errno != EEXIST)
            return std::nullopt;
    }
    return Replacement::CannotPlace;
}

Replacement replaceThroughUnnamedFile(const std::string& target, FilePieces pieces,
                                      const struct stat* like, mode_t mode)
{
    FileDescriptor file(::open(folderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (!file.isOpen())
        return isFullDisk(errno) ? Replacement::CannotStore : Replacement::NoTemporary;
    const Replacement filled = fill(file.get(), pieces, like);
    if (filled != Replacement::Done)
        return filled;
    return placeUnnamed(file.get(), target).value_or(Replacement::NoTemporary);
}

Replacement replaceThroughNamedFile(const std::string& target, FilePieces pieces,
                                    const struct stat* like, mode_t mode)
{
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        const std::string name = temporaryName(target);
        FileDescriptor file(
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, mode));
        if (!file.isOpen() && errno == EEXIST)
            continue;
        if (!file.isOpen())
            return isFullDisk(errno) ? Replacement::CannotStore : Replacement::NoTemporary;
        Replacement filled = fill(file.get(), pieces, like);
        if (!file.close() && filled == Replacement::Done)
            filled = Replacement::CannotStore;
        if (filled != Replacement::Done) {
            ::unlink(name.c_str());
            return filled;
        }
        return placeNamed(name, target);
    }
    return Replacement::NoTemporary;
}

void syncFolderOf(const std::string& target)
{
    FileDescriptor folder(::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.isOpen())
        ::fsync(folder.get());
}

} // namespace

std::optional<std::string> linkTarget(std::string path)
{
    for (int hop = 0; hop < kLinkHops; ++hop) {
        char buffer[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), buffer, sizeof buffer);
        if (length < 0)
            return errno == EINVAL || errno == ENOENT || errno == ENOTDIR ? std::optional(path)
                                                                          : std::nullopt;
        if (static_cast<std::size_t>(length) >= sizeof buffer)
            return std::nullopt;
        const std::string next(buffer, static_cast<std::size_t>(length));
        path = next.front() == '/' ? next : folderOf(path) + "/" + next;
    }
    return std::nullopt;
}

Replacement replaceFile(const std::string& target, FilePieces pieces, const struct stat* like)
{
    // A new file gets the usual mode of a new file (the umask applies); a replacement starts
    // with no more than the old file's, before it is given the old one exactly.
    const mode_t mode = like ? like->st_mode & 0777 : 0666;
    Replacement result = replaceThroughUnnamedFile(target, pieces, like, mode);
    if (result == Replacement::NoTemporary)
        result = replaceThroughNamedFile(target, pieces, like, mode);
    // Make the new name itself durable; the file is whole either way.
    if (result == Replacement::Done)
        syncFolderOf(target);
    return result;
}

bool isLeftoverTemporary(const std::string& target, std::string_view name)
{
    const std::string prefix = temporaryPrefix(target);
    if (name.size() != prefix.size() + kTemporarySuffixLength ||
        name.substr(0, prefix.size()) != prefix)
        return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return kSuffixLetters.find(c) != std::string_view::npos; });
}

void removeLeftoverTemporaries(const std::string& target)
{
    DIR* directory = ::opendir(folderOf(target).c_str());
    if (!directory)
        return;
    while (const dirent* entry = ::readdir(directory)) {
        if (isLeftoverTemporary(target, entry->d_name))
            ::unlinkat(::dirfd(directory), entry->d_name, 0);
    }
    ::closedir(directory);
}

namespace {

Save saved(bool stored)
{
    return stored ? Save::Done : Save::CannotStore;
}

Save writeIntoSpecialFile(const std::string& target, std::string_view bytes)
{
    FileDescriptor file(::open(target.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!file.isOpen())
        return Save::CannotCreate;
    const int flags = ::fcntl(file.get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        return Save::CannotStore;
    return saved(writeEveryByte(file.get(), bytes) && file.close());
}

// The file's space is reserved first, so that a full disk fails before the old bytes are
// touched; after that only an interrupted or failing write can leave it partly new.
Save writeInPlace(const std::string& target, std::string_view bytes)
{
    FileDescriptor file(::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (!file.isOpen())
        return Save::CannotCreate;
    const off_t size = static_cast<off_t>(bytes.size());
    if (size > 0 && ::fallocate(file.get(), FALLOC_FL_KEEP_SIZE, 0, size) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS)
        return Save::CannotStore;
    return saved(writeEveryByte(file.get(), bytes) && ::ftruncate(file.get(), size) == 0 &&
                 ::fsync(file.get()) == 0 && file.close());
}

} // namespace

Save saveFile(const std::string& path, std::string_view bytes)
{
    const std::optional<std::string> target = linkTarget(path);
    if (path.empty() || !target)
        return Save::CannotCreate;
    struct stat existing
    {
    };
    const bool exists = ::stat(target->c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return Save::CannotCreate;
    if (exists && !S_ISREG(existing.st_mode))
        return writeIntoSpecialFile(*target, bytes);
    if (exists && ::access(target->c_str(), W_OK) != 0)
        return Save::CannotCreate;

    switch (replaceFile(*target, {bytes}, exists ? &existing : nullptr)) {
    case Replacement::Done:
        return Save::Done;
    case Replacement::CannotStore:
        return Save::CannotStore;
    case Replacement::NoTemporary:
    case Replacement::NotAllowed:
        return exists ? writeInPlace(*target, bytes) : Save::CannotCreate;
    case Replacement::CannotPlace:
        break;
    }
    return Save::CannotCreate;
}

FileDescriptor openScratchFile(const std::string& folder)
{
    FileDescriptor file(::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
    if (file.isOpen())
        return file;
    std::string name = folder + "/glyphwell-scratch-XXXXXX";
    file.reset(::mkstemp(name.data()));
    if (file.isOpen())
        ::unlink(name.c_str());
    return file;
}

} // namespace glyphwell
