#include "core/fonts/SymbolFlagCache.h"

#include "core/system/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace glyphwell {
namespace {

constexpr std::string_view kHeader = "glyphwell symbol flags 1\n";
constexpr std::string_view kChecksumPrefix = "checksum ";

// FNV-1a over the text before the checksum line: any damage to the file (a cut, a changed
// byte) makes the whole file unusable instead of misleading.
std::uint64_t checksum(std::string_view text)
{
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

std::string hex(std::uint64_t value)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

template <typename Number> bool parseNumber(std::string_view field, Number& value)
{
    if (field.empty())
        return false;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    return error == std::errc() && end == field.data() + field.size();
}

// symbol TAB size TAB modified TAB face TAB path
bool parseLine(std::string_view line, SymbolFlagCache::Entries& entries)
{
    std::string_view fields[5];
    for (int i = 0; i < 4; ++i) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos)
            return false;
        fields[i] = line.substr(0, tab);
        line.remove_prefix(tab + 1);
    }
    fields[4] = line;
    SymbolFlagCache::Entry entry;
    int face = 0;
    if ((fields[0] != "0" && fields[0] != "1") || !parseNumber(fields[1], entry.stamp.size) ||
        !parseNumber(fields[2], entry.stamp.modifiedNs) || !parseNumber(fields[3], face) ||
        face < 0 || fields[4].empty())
        return false;
    entry.symbol = fields[0] == "1";
    return entries.emplace(SymbolFlagCache::Face{std::string(fields[4]), face}, entry).second;
}

// A regular file of sensible size only: a FIFO or a device at that path must not block the
// start, nor a huge file fill the memory (a real cache holds about 100 bytes a font).
std::optional<std::string> readWhole(const std::string& path)
{
    constexpr off_t kLargestCache = 32 * 1024 * 1024;
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!file.isOpen())
        return std::nullopt;
    const int fd = file.get();
    struct stat status;
    std::optional<std::string> text;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= kLargestCache) {
        std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        if (done == bytes.size())
            text = std::move(bytes);
    }
    return text;
}

} // namespace

std::string SymbolFlagCache::defaultPath()
{
    std::string folder;
    if (const char* cacheHome = std::getenv("XDG_CACHE_HOME"); cacheHome && cacheHome[0] == '/')
        folder = cacheHome;
    else if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        folder = std::string(home) + "/.cache";
    else
        return {};
    return folder + "/glyphwell/symbol-flags";
}

SymbolFlagCache::SymbolFlagCache(std::string path) : path_(std::move(path))
{
    if (path_.empty())
        return;
    if (const std::optional<std::string> text = readWhole(path_)) {
        if (std::optional<Entries> entries = parse(*text))
            stored_ = std::move(*entries);
    }
}

std::optional<bool> SymbolFlagCache::lookup(const Face& face, const FileStamp& stamp) const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto found = stored_.find(face);
    if (found == stored_.end() || !(found->second.stamp == stamp))
        return std::nullopt;
    return found->second.symbol;
}

namespace {

// A line holds one path; a path with a line break or a tab cannot be written back.
bool writable(const SymbolFlagCache::Face& face)
{
    return !face.first.empty() && face.first.find_first_of("\n\r\t") == std::string::npos;
}

} // namespace

void SymbolFlagCache::keep(const Face& face, const FileStamp& stamp, bool symbol)
{
    if (!writable(face))
        return;
    const std::lock_guard<std::mutex> lock(mutex_);
    kept_[face] = Entry{stamp, symbol};
}

void SymbolFlagCache::finishReading()
{
    const std::lock_guard<std::mutex> lock(mutex_);
    Entries kept = std::move(kept_);
    kept_.clear();
    if (kept == stored_)
        return;
    // Later readings in this process use what this one learnt, also when the file cannot be
    // written.
    stored_ = std::move(kept);
    write(stored_);
}

void SymbolFlagCache::remember(const Face& face, const FileStamp& stamp, bool symbol)
{
    if (!writable(face))
        return;
    const std::lock_guard<std::mutex> lock(mutex_);
    const Entry entry{stamp, symbol};
    const auto known = stored_.find(face);
    if (known != stored_.end() && known->second == entry)
        return;
    stored_[face] = entry;
    write(stored_);
}

void SymbolFlagCache::write(const Entries& entries) const
{
    if (path_.empty())
        return;
    const std::size_t slash = path_.rfind('/');
    if (slash == std::string::npos || slash == 0)
        return;
    const std::string folder = path_.substr(0, slash);
    // The folder and its parent (~/.cache) may not exist yet.
    const std::size_t parentSlash = folder.rfind('/');
    if (parentSlash != std::string::npos && parentSlash > 0)
        ::mkdir(folder.substr(0, parentSlash).c_str(), 0700);
    ::mkdir(folder.c_str(), 0700);

    // A cache only saves time: a failure leaves the old file, or none, and is not reported.
    replaceFile(path_, {serialize(entries)});
}

std::string SymbolFlagCache::serialize(const Entries& entries)
{
    std::string text(kHeader);
    for (const auto& [face, entry] : entries) {
        text += entry.symbol ? '1' : '0';
        text += '\t';
        text += std::to_string(entry.stamp.size);
        text += '\t';
        text += std::to_string(entry.stamp.modifiedNs);
        text += '\t';
        text += std::to_string(face.second);
        text += '\t';
        text += face.first;
        text += '\n';
    }
    const std::uint64_t sum = checksum(text);
    text += kChecksumPrefix;
    text += hex(sum);
    text += '\n';
    return text;
}

std::optional<SymbolFlagCache::Entries> SymbolFlagCache::parse(std::string_view text)
{
    if (text.substr(0, kHeader.size()) != kHeader || text.empty() || text.back() != '\n')
        return std::nullopt;
    const std::size_t lastLine = text.rfind('\n', text.size() - 2);
    if (lastLine == std::string_view::npos || lastLine + 1 < kHeader.size())
        return std::nullopt;
    const std::string_view body = text.substr(0, lastLine + 1);
    const std::string_view sumLine = text.substr(lastLine + 1, text.size() - lastLine - 2);
    if (sumLine != std::string(kChecksumPrefix) + hex(checksum(body)))
        return std::nullopt;
    Entries entries;
    std::string_view lines = body.substr(kHeader.size());
    while (!lines.empty()) {
        const std::size_t end = lines.find('\n');
        if (!parseLine(lines.substr(0, end), entries))
            return std::nullopt;
        lines.remove_prefix(end + 1);
    }
    return entries;
}

} // namespace glyphwell
