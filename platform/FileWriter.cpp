#include "platform/FileWriter.h"

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/UserError.h"

namespace glyphwell {
namespace {

// Symbolic links followed this far at most, as the kernel does.
constexpr int kLinkHops = 40;
constexpr int kTemporaryNameAttempts = 100;

class Descriptor
{
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    // Closes now, so that the close's own error (a deferred write error) is seen.
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// The bytes to save: in memory, or the whole of an open regular file (a document built on disk),
// which is copied in pieces rather than read into memory.
class Content
{
public:
    explicit Content(std::string_view bytes) : bytes_(bytes) {}
    explicit Content(int descriptor) : descriptor_(descriptor)
    {
        struct stat status
        {
        };
        if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
            throw UserError("Stream write error");
        size_ = status.st_size;
    }

    off_t size() const { return descriptor_ < 0 ? static_cast<off_t>(bytes_.size()) : size_; }

    bool writeTo(int target) const
    {
        if (descriptor_ < 0)
            return writeEveryByte(target, bytes_);
        char buffer[1 << 16];
        for (off_t offset = 0; offset < size_;) {
            const ssize_t got = ::pread(descriptor_, buffer, sizeof buffer, offset);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0 || !writeEveryByte(target, {buffer, static_cast<std::size_t>(got)}))
                return false;
            offset += got;
        }
        return true;
    }

private:
    std::string_view bytes_;
    int descriptor_ = -1;
    off_t size_ = 0;
};

[[noreturn]] void cannotCreate(const QString& fileName)
{
    throw UserError("Cannot create file " + fileName.toStdString());
}

[[noreturn]] void streamWriteError()
{
    throw UserError("Stream write error");
}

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

// The file a chain of symbolic links ends at (it need not exist yet): the replacement must go
// there, or the link itself would be replaced by a plain file.
std::string linkTarget(std::string path)
{
    for (int hop = 0; hop < kLinkHops; ++hop) {
        char buffer[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), buffer, sizeof buffer);
        if (length < 0 || static_cast<std::size_t>(length) >= sizeof buffer)
            return path;
        std::string next(buffer, static_cast<std::size_t>(length));
        path = next.front() == '/' ? next : folderOf(path) + "/" + next;
    }
    return path;
}

// A device or FIFO takes the bytes as it stands. A FIFO that nobody reads refuses at once
// rather than hanging the program.
void writeIntoSpecialFile(const std::string& target, const QString& fileName, const Content& bytes)
{
    Descriptor file(::open(target.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        cannotCreate(fileName);
    const int flags = ::fcntl(file.get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        streamWriteError();
    if (!bytes.writeTo(file.get()) || !file.close())
        streamWriteError();
}

// Without room for a temporary file the file itself is rewritten. Its space is reserved
// first, so that a full disk fails before the old bytes are touched; after that only an
// interrupted or failing write can leave it partly new.
void writeInPlace(const std::string& target, const QString& fileName, const Content& bytes)
{
    Descriptor file(::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        cannotCreate(fileName);
    const off_t size = bytes.size();
    if (size > 0 && ::fallocate(file.get(), FALLOC_FL_KEEP_SIZE, 0, size) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS)
        streamWriteError();
    if (!bytes.writeTo(file.get()) || ::ftruncate(file.get(), size) != 0 ||
        ::fsync(file.get()) != 0 || !file.close())
        streamWriteError();
}

// A new file beside the target with a name of its own, created with the mode given (less the
// umask, as any new file). -1 when the folder takes none.
int createTemporaryFile(const std::string& target, mode_t mode, std::string& name)
{
    const std::string prefix = folderOf(target) + "/." + nameOf(target) + ".";
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        name = prefix + QString::number(QRandomGenerator::global()->generate(), 36).toStdString();
        const int fd =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Writes, flushes and closes the temporary file; false when any step fails.
bool fillTemporaryFile(Descriptor& file, const Content& bytes, const struct stat* existing)
{
    if (existing) {
        // Best effort: a file root writes for its owner stays the owner's.
        if ((existing->st_uid != ::geteuid() || existing->st_gid != ::getegid()) &&
            ::fchown(file.get(), existing->st_uid, existing->st_gid) != 0) {
        }
        if (::fchmod(file.get(), existing->st_mode & 07777) != 0)
            return false;
    }
    return bytes.writeTo(file.get()) && ::fsync(file.get()) == 0 && file.close();
}

void writeContentAtomically(const QString& fileName, const Content& bytes)
{
    if (fileName.isEmpty())
        cannotCreate(fileName);
    const std::string target = linkTarget(QFile::encodeName(fileName).toStdString());
    struct stat existing
    {
    };
    // A chain of links that never ends at a file (a loop) is left alone, not replaced.
    if (::lstat(target.c_str(), &existing) == 0 && S_ISLNK(existing.st_mode))
        cannotCreate(fileName);
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        cannotCreate(fileName);
    if (exists && !S_ISREG(existing.st_mode)) {
        writeIntoSpecialFile(target, fileName, bytes);
        return;
    }
    // A file made read-only stays as it is.
    if (exists && ::access(target.c_str(), W_OK) != 0)
        cannotCreate(fileName);

    std::string temporaryName;
    Descriptor temporary(
        createTemporaryFile(target, exists ? existing.st_mode & 0777 : 0666, temporaryName));
    if (temporary.get() < 0) {
        if (!exists)
            cannotCreate(fileName);
        writeInPlace(target, fileName, bytes);
        return;
    }
    if (!fillTemporaryFile(temporary, bytes, exists ? &existing : nullptr)) {
        ::unlink(temporaryName.c_str());
        streamWriteError();
    }
    if (::rename(temporaryName.c_str(), target.c_str()) != 0) {
        // A sticky folder (/tmp) lets only a file's owner replace it, though others may write it.
        const int renameError = errno;
        ::unlink(temporaryName.c_str());
        if (!exists || (renameError != EPERM && renameError != EACCES))
            cannotCreate(fileName);
        writeInPlace(target, fileName, bytes);
        return;
    }
    // Make the rename itself durable; the file is whole either way.
    Descriptor folder(::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0)
        ::fsync(folder.get());
}

} // namespace

void writeFileAtomically(const QString& fileName, std::string_view bytes)
{
    writeContentAtomically(fileName, Content(bytes));
}

void writeFileAtomically(const QString& fileName, int sourceDescriptor)
{
    writeContentAtomically(fileName, Content(sourceDescriptor));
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

void writeToDescriptor(int descriptor, std::string_view bytes)
{
    if (!writeEveryByte(descriptor, bytes))
        streamWriteError();
}

} // namespace glyphwell
