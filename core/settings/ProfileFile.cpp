#include "core/settings/ProfileFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/system/AtomicFile.h"
#include "core/system/UserError.h"
#include "core/system/Windows1252.h"

namespace glyphwell {
namespace profile {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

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

    bool next(Line& line)
    {
        if (at_ >= text_.size())
            return false;
        line = Line{};
        line.begin = at_;
        const std::size_t ending = text_.find_first_of("\r\n", at_);
        if (ending == std::string_view::npos) {
            line.end = line.next = text_.size();
        } else {
            line.end = ending;
            line.next = ending + 1;
            if (text_[ending] == '\r' && ending + 1 < text_.size() && text_[ending + 1] == '\n')
                ++line.next;
        }
        classify(line);
        at_ = line.next;
        return true;
    }

private:
    void classify(Line& line) const
    {
        const std::string_view content = trimmed(text_.substr(line.begin, line.end - line.begin));
        if (!content.empty() && content.front() == '[') {
            const std::size_t close = content.find(']');
            line.kind = LineKind::Section;
            line.name = trimmed(content.substr(
                1, close == std::string_view::npos ? std::string_view::npos : close - 1));
        } else if (!content.empty() && content.front() != ';') {
            const std::size_t equals = content.find('=');
            if (equals != std::string_view::npos && equals > 0) {
                line.kind = LineKind::Key;
                line.name = trimmed(content.substr(0, equals));
                line.value = trimmed(content.substr(equals + 1));
            }
        }
    }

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

std::string_view lineEndingOf(std::string_view text)
{
    const std::size_t ending = text.find_first_of("\r\n");
    if (ending == std::string_view::npos || text[ending] == '\n')
        return "\n";
    return ending + 1 < text.size() && text[ending + 1] == '\n' ? "\r\n" : "\r";
}

} // namespace

std::optional<int> parseInteger(std::string_view value)
{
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
    if (text.size() <= ProfileFile::kReadLimit)
        return text;
    const std::string_view head = text.substr(0, ProfileFile::kReadLimit);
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

TextEdit editForValue(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value)
{
    const std::string_view visible = visiblePart(text);
    const bool whole = visible.size() == text.size();
    const std::string_view eol = lineEndingOf(text);
    std::string keyLine;
    keyLine.append(key).append("=").append(value).append(eol);

    std::optional<Line> anchor; // the line a new key follows
    std::optional<Line> last;
    std::optional<std::size_t> firstSection;
    SectionWalk walk(visible, section);
    for (Line line; walk.next(line);) {
        last = line;
        if (line.kind == LineKind::Section && !firstSection)
            firstSection = line.begin;
        if (!walk.inside())
            continue;
        if (line.kind == LineKind::Key && sameName(line.name, key)) {
            // The key keeps its spelling and the line its ending.
            TextEdit edit{line.begin, line.end - line.begin, std::string(line.name)};
            edit.inserted.append("=").append(value);
            return edit;
        }
        if (line.kind == LineKind::Key || (line.kind == LineKind::Section && !anchor))
            anchor = line;
    }

    // The last line of the text may have no line ending of its own.
    const bool endsOpen = last && last->end == last->next;
    if (anchor && (whole || anchor->next + keyLine.size() <= ProfileFile::kReadLimit)) {
        TextEdit edit{anchor->next, 0, {}};
        if (anchor->next == text.size() && endsOpen)
            edit.inserted.append(eol);
        edit.inserted.append(keyLine);
        return edit;
    }

    std::string block;
    block.append("[").append(section).append("]").append(eol).append(keyLine);
    if (whole) {
        TextEdit edit{text.size(), 0, {}};
        if (last) {
            if (endsOpen)
                edit.inserted.append(eol);
            if (!trimmed(text.substr(last->begin)).empty())
                edit.inserted.append(eol); // a blank line between sections
        }
        edit.inserted.append(block);
        return edit;
    }
    // Past the read limit the end of the file is out of the readers' sight: the section goes
    // before the first one, or at the very start, where they look first.
    const std::size_t at =
        firstSection && *firstSection + block.size() + eol.size() <= ProfileFile::kReadLimit
            ? *firstSection
            : 0;
    return TextEdit{at, 0, block.append(eol)};
}

std::string withValue(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value)
{
    const TextEdit edit = editForValue(text, section, key, value);
    std::string result;
    result.reserve(text.size() + edit.inserted.size());
    result.append(text.substr(0, edit.at));
    result.append(edit.inserted);
    result.append(text.substr(edit.at + edit.removed));
    return result;
}

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

unsigned codeUnitAt(std::string_view bytes, std::size_t at, bool littleEndian)
{
    const auto first = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    return littleEndian ? first | second << 8 : first << 8 | second;
}

void appendUtf8(std::string& out, char32_t point)
{
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | point >> 6);
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | point >> 12);
        out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | point >> 18);
        out += static_cast<char>(0x80 | (point >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// One character of UTF-8 (lone surrogates allowed) at the start of the text, and its length;
// a byte that starts no such character stands for its Windows-1252 character.
std::pair<char32_t, std::size_t> nextCharacter(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead >= 0xF0 && lead <= 0xF4   ? 4
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                                                              : 1;
    if (length > 1 && length <= text.size()) {
        char32_t point = lead & (0x7F >> length);
        bool valid = true;
        for (std::size_t i = 1; i < length && valid; ++i) {
            const auto follower = static_cast<unsigned char>(text[i]);
            valid = (follower & 0xC0) == 0x80;
            point = point << 6 | (follower & 0x3F);
        }
        const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (valid && point >= smallest && point <= 0x10FFFF)
            return {point, length};
    }
    return {lead < 0x80 ? lead : windows1252ToUnicode(lead), 1};
}

void appendCodeUnit(std::string& out, unsigned unit, bool littleEndian)
{
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    out += littleEndian ? low : high;
    out += littleEndian ? high : low;
}

} // namespace

Encoding encodingOf(std::string_view bytes)
{
    if (bytes.substr(0, 3) == kUtf8Mark)
        return Encoding::Utf8WithMark;
    if (bytes.substr(0, 2) == "\xFF\xFE")
        return Encoding::Utf16LittleEndian;
    if (bytes.substr(0, 2) == "\xFE\xFF")
        return Encoding::Utf16BigEndian;
    return Encoding::Bytes;
}

std::string decodedText(std::string_view bytes, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Bytes:
        return std::string(bytes);
    case Encoding::Utf8WithMark:
        return std::string(bytes.substr(kUtf8Mark.size()));
    case Encoding::Utf16LittleEndian:
    case Encoding::Utf16BigEndian:
        break;
    }
    const bool littleEndian = encoding == Encoding::Utf16LittleEndian;
    std::string text;
    text.reserve(bytes.size() / 2);
    // An odd byte at the end holds no code unit.
    for (std::size_t at = 2; at + 1 < bytes.size(); at += 2) {
        const unsigned unit = codeUnitAt(bytes, at, littleEndian);
        if (unit >= 0xD800 && unit < 0xDC00 && at + 3 < bytes.size()) {
            const unsigned trail = codeUnitAt(bytes, at + 2, littleEndian);
            if (trail >= 0xDC00 && trail < 0xE000) {
                appendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (trail - 0xDC00));
                at += 2;
                continue;
            }
        }
        appendUtf8(text, unit);
    }
    return text;
}

std::string encodedText(std::string_view text, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Bytes:
        return std::string(text);
    case Encoding::Utf8WithMark:
        return std::string(kUtf8Mark).append(text);
    case Encoding::Utf16LittleEndian:
    case Encoding::Utf16BigEndian:
        break;
    }
    const bool littleEndian = encoding == Encoding::Utf16LittleEndian;
    std::string bytes;
    bytes.reserve(2 * text.size() + 2);
    appendCodeUnit(bytes, 0xFEFF, littleEndian);
    while (!text.empty()) {
        const auto [point, length] = nextCharacter(text);
        text.remove_prefix(length);
        if (point >= 0x10000) {
            appendCodeUnit(bytes, 0xD800 + ((point - 0x10000) >> 10), littleEndian);
            appendCodeUnit(bytes, 0xDC00 + ((point - 0x10000) & 0x3FF), littleEndian);
        } else {
            appendCodeUnit(bytes, point, littleEndian);
        }
    }
    return bytes;
}

} // namespace profile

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

std::string ProfileSnapshot::readString(std::string_view section, std::string_view key,
                                        std::string_view defaultValue) const
{
    std::string value = readRaw(section, key).value_or(std::string(defaultValue));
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
    return profile::parseInteger(*value).value_or(defaultValue);
}

bool ProfileSnapshot::readBool(std::string_view section, std::string_view key,
                               bool defaultValue) const
{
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
