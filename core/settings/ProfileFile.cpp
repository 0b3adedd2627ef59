#include "core/settings/ProfileFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/settings/ProfileEdit.h"
#include "core/settings/ProfileEncoding.h"
#include "core/system/AtomicFile.h"
#include "core/system/UserError.h"

namespace glyphwell {

namespace {

// Appends what the descriptor still holds, up to limit bytes in all; false on a read error.
bool readInto(int fd, std::string& text, std::size_t limit)
{
    struct stat status
    {
    };
    if (::fstat(fd, &status) == 0 && status.st_size > 0)
        text.reserve(std::min<std::size_t>(limit, static_cast<std::size_t>(status.st_size) + 1));
    char buffer[65536];
    while (text.size() < limit) {
        const ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, limit - text.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

// Opens a file for reading only when it is a regular one: a FIFO must not block the program
// and a device must not feed it without end.
FileDescriptor openRegular(const std::string& path)
{
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status
    {
    };
    if (fd.get() >= 0 && (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)))
        fd.reset();
    return fd;
}

// Enough bytes of any encoding to hold the first kReadLimit bytes of its text.
constexpr std::size_t kRawReadLimit = 2 * ProfileFile::kReadLimit + 16;

// The text that lookups see, from the first bytes of a file.
std::string visibleTextOf(const std::string& bytes)
{
    const profile::Encoding encoding = profile::encodingOf(bytes);
    std::string text = profile::decodedText(bytes, encoding);
    text.resize(profile::visiblePart(text).size());
    return text;
}

std::optional<std::string> visibleTextAt(const std::string& path)
{
    const FileDescriptor fd = openRegular(path);
    std::string bytes;
    if (fd.get() < 0 || !readInto(fd.get(), bytes, kRawReadLimit))
        return std::nullopt;
    return visibleTextOf(bytes);
}

constexpr std::string_view kForbiddenInSection = "]\r\n";
constexpr std::string_view kForbiddenInKey = "=[;\r\n";

void requirePlainName(std::string_view name, std::string_view forbidden)
{
    if (name.empty() || name.find_first_of(forbidden) != std::string_view::npos)
        throw std::invalid_argument("not a usable profile name: " + std::string(name));
}

// A value is one line: line breaks in it would start new lines of the file.
std::string oneLine(std::string_view value)
{
    std::string line(value);
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return line;
}

} // namespace

ProfileFile::ProfileFile(std::string path, std::string seedPath)
    : path_(std::move(path)), seedPath_(std::move(seedPath))
{
}

ProfileSnapshot ProfileFile::snapshot() const
{
    std::optional<std::string> text = visibleTextAt(path_);
    if (!text && !seedPath_.empty() && ::access(path_.c_str(), F_OK) != 0 && errno == ENOENT)
        text = visibleTextAt(seedPath_);
    return ProfileSnapshot(std::move(text).value_or(std::string()));
}

std::string ProfileFile::readString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const
{
    return snapshot().readString(section, key, defaultValue);
}

int ProfileFile::readInteger(std::string_view section, std::string_view key, int defaultValue) const
{
    return snapshot().readInteger(section, key, defaultValue);
}

bool ProfileFile::readBool(std::string_view section, std::string_view key, bool defaultValue) const
{
    return snapshot().readBool(section, key, defaultValue);
}

std::optional<std::string> ProfileFile::readRaw(std::string_view section,
                                                std::string_view key) const
{
    return snapshot().readRaw(section, key);
}

std::vector<std::string> ProfileFile::keys(std::string_view section) const
{
    return snapshot().keys(section);
}

void ProfileFile::writeInteger(std::string_view section, std::string_view key, int value)
{
    writeString(section, key, std::to_string(value));
}

void ProfileFile::writeBool(std::string_view section, std::string_view key, bool value)
{
    writeString(section, key, value ? "1" : "0");
}

void ProfileFile::writeString(std::string_view section, std::string_view key,
                              std::string_view value)
{
    writeStrings(section, {{std::string(key), std::string(value)}});
}

void ProfileFile::writeStrings(std::string_view section, const ProfileValues& values)
{
    requirePlainName(section, kForbiddenInSection);
    for (const auto& [key, value] : values)
        requirePlainName(key, kForbiddenInKey);
    if (values.empty())
        return;
    updateStrings(section, [&values](const ProfileSnapshot&) { return values; });
}

void ProfileFile::updateStrings(std::string_view section,
                                const std::function<ProfileValues(const ProfileSnapshot&)>& change)
{
    namespace fs = std::filesystem;
    requirePlainName(section, kForbiddenInSection);

    std::error_code ignored;
    const std::string fullPath = fs::absolute(path_, ignored).lexically_normal().string();
    const auto fail = [&fullPath] { throw UserError("Unable to write to " + fullPath); };

    // The replacement must replace the file a link points to, not the link; a link to a file
    // not yet there gets it made.
    const std::optional<std::string> target = linkTarget(fullPath);
    if (!target)
        fail();
    const std::string& targetName = *target;
    const std::string folder = fs::path(targetName).parent_path().string();
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        fail();

    // Lock the file itself. A writer that was waiting for the lock while another replaced the
    // file holds a lock on the old, unlinked copy; it must start over on the file now there,
    // which the other's progress makes worth it. A name that can neither be opened nor
    // created (a link that changes under us) is given up after a few rounds.
    FileDescriptor locked;
    bool created = false;
    struct stat held
    {
    };
    for (int createRaces = 0;;) {
        int fd = ::open(targetName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
        created = false;
        if (fd < 0 && errno == ENOENT) {
            fd = ::open(targetName.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                        0666);
            created = fd >= 0;
            if (fd < 0 && errno == EEXIST && ++createRaces < 100)
                continue;
        }
        if (fd < 0)
            fail();
        locked.reset(fd);
        if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode))
            fail();
        int status;
        while ((status = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        if (status != 0)
            fail();
        struct stat current
        {
        };
        if (::stat(targetName.c_str(), &current) == 0 && current.st_dev == held.st_dev &&
            current.st_ino == held.st_ino)
            break;
    }

    // A file created just now is removed again when the write fails, so that a failure
    // leaves things as they were.
    bool done = false;
    struct Cleanup
    {
        const bool& done;
        const bool& created;
        const std::string& name;
        ~Cleanup()
        {
            if (!done && created)
                ::unlink(name.c_str());
        }
    } cleanup{done, created, targetName};

    removeLeftoverTemporaries(targetName);

    // A file the user has made read-only stays unwritten, as in place writing would.
    if (::access(targetName.c_str(), W_OK) != 0)
        fail();

    // A new file starts from the one that stood in for it.
    std::string bytes;
    FileDescriptor source;
    if (created && !seedPath_.empty())
        source = openRegular(seedPath_);
    const int from = source.get() >= 0 ? source.get() : locked.get();
    if (!readInto(from, bytes, kRawReadLimit))
        fail();
    const std::string visible = visibleTextOf(bytes);
    std::vector<std::pair<std::string, std::string>> lines;
    for (const auto& [key, value] : change(ProfileSnapshot(visible))) {
        requirePlainName(key, kForbiddenInKey);
        lines.emplace_back(key, oneLine(value));
    }
    if (lines.empty())
        return;
    // Most saves leave most keys as they are: that needs no more than the part readers see.
    if (!created) {
        const bool unchanged = std::all_of(lines.begin(), lines.end(), [&](const auto& line) {
            const std::optional<std::string> now = profile::lookup(visible, section, line.first);
            return now && *now == line.second;
        });
        if (unchanged) {
            done = true;
            return;
        }
    }
    if (!readInto(from, bytes, std::string::npos))
        fail();

    const profile::Encoding encoding = profile::encodingOf(bytes);
    Replacement replaced = Replacement::CannotStore;
    if (lines.size() == 1 &&
        (encoding == profile::Encoding::Bytes || encoding == profile::Encoding::Utf8WithMark)) {
        // The text is the bytes themselves, after a mark: the copy is written from the old
        // bytes around the one change, so a large file is never held twice.
        const std::size_t mark = encoding == profile::Encoding::Utf8WithMark ? 3 : 0;
        const std::string_view text = std::string_view(bytes).substr(mark);
        const profile::TextEdit edit =
            profile::editForValue(text, section, lines.front().first, lines.front().second);
        replaced = replaceFile(targetName,
                               {std::string_view(bytes).substr(0, mark), text.substr(0, edit.at),
                                edit.inserted, text.substr(edit.at + edit.removed)},
                               &held);
    } else {
        std::string text = profile::decodedText(bytes, encoding);
        for (const auto& [key, line] : lines)
            text = profile::withValue(text, section, key, line);
        replaced = replaceFile(targetName, {profile::encodedText(text, encoding)}, &held);
    }
    if (replaced != Replacement::Done)
        fail();
    done = true;
}

} // namespace glyphwell
