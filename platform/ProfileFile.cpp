/*
 * Reads and writes sectioned key=value text files. The functions in the profile namespace work on
 * text alone: parse() splits it into lines with byte offsets, lookups search those lines, and
 * withValue() uses the offsets to change one entry and copy the rest unchanged. ProfileFile adds
 * the disk, rereading the file on each call. Reads take no lock, because a write puts a complete
 * new file in place by rename. Writers lock the target, read it under the lock, then write, sync
 * and rename a temporary file.
 */
#include "platform/ProfileFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/FileWriter.h"
#include "platform/UserError.h"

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

// Folds ASCII letters only and ignores the locale, so names compare the same everywhere and other
// bytes must match exactly.
char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

// Other covers blank lines, comments and anything without a usable name before an equals sign;
// such lines are kept but declare nothing.
enum class LineKind { Other, Section, Key };

// One line of the file: its bytes without the line ending, and what it declares.
struct Line
{
    std::size_t begin = 0; // offset of the line in the text
    std::size_t end = 0;   // offset of its line ending (or of the end of the text)
    std::size_t next = 0;  // offset of the following line
    LineKind kind = LineKind::Other;
    std::string_view name;   // section or key name, trimmed
    std::string_view value;  // trimmed, for keys
    std::size_t section = 0; // index of the section it belongs to; 0 before any section
};

struct Parsed
{
    std::vector<Line> lines;
    // Index 0 is a placeholder, so real sections count from 1.
    std::vector<std::string_view> sections{std::string_view()}; // [0]: keys before any section
};

// Never fails: what it does not understand becomes an Other line. The lines cover the text without
// gaps, each next being the begin of the following line, and withValue() relies on that when it
// copies the parts around a change.
Parsed parse(std::string_view text)
{
    Parsed parsed;
    std::size_t at = 0;
    while (at < text.size()) {
        Line line;
        line.begin = at;
        const std::size_t newline = text.find('\n', at);
        line.next = newline == std::string_view::npos ? text.size() : newline + 1;
        line.end = newline == std::string_view::npos ? text.size() : newline;
        // The carriage return counts as part of the ending, so replacing up to end leaves a CRLF
        // ending intact.
        if (line.end > line.begin && text[line.end - 1] == '\r')
            --line.end;
        const std::string_view content = trimmed(text.substr(at, line.end - at));
        if (!content.empty() && content.front() == '[') {
            // A header without a closing bracket takes the rest of the line as its name, and text
            // after the bracket is ignored: "[A] x" names A.
            const std::size_t close = content.find(']');
            line.kind = LineKind::Section;
            line.name = trimmed(content.substr(
                1, close == std::string_view::npos ? std::string_view::npos : close - 1));
            parsed.sections.push_back(line.name);
        } else if (!content.empty() && content.front() != ';') {
            const std::size_t equals = content.find('=');
            // A line that starts with the equals sign has no name and stays Other. The first sign
            // splits the line, so "a=b=c" gives a the value "b=c".
            if (equals != std::string_view::npos && equals > 0) {
                line.kind = LineKind::Key;
                line.name = trimmed(content.substr(0, equals));
                line.value = trimmed(content.substr(equals + 1));
            }
        }
        // Set after a header has been added to the list, so a header line belongs to the section
        // it opens.
        line.section = parsed.sections.size() - 1;
        parsed.lines.push_back(line);
        at = line.next;
    }
    return parsed;
}

// Compares names rather than indexes, so sections with the same name act as one. Keys before the
// first header never match, even for an empty section name.
bool inSection(const Parsed& parsed, const Line& line, std::string_view section)
{
    return line.section != 0 && sameName(parsed.sections[line.section], section);
}

// The first match in file order wins. The result points into parsed and is valid only as long as
// that is.
const Line* findKey(const Parsed& parsed, std::string_view section, std::string_view key)
{
    for (const Line& line : parsed.lines)
        if (line.kind == LineKind::Key && inSection(parsed, line, section) &&
            sameName(line.name, key))
            return &line;
    return nullptr;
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

} // namespace

// The whole value must be a number: "12px" and an empty value give nothing. A sign is accepted
// only before decimal digits, so "-0x10" is refused, as is "0x" without digits.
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
            // Checked after each digit, so the 64-bit total cannot wrap however long the value is.
            // Leading zeros do no harm.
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
        // Lets 2147483648 through for now, because with a minus sign it is the smallest int; the
        // range check after the sign is applied refuses it when positive.
        if (number > std::int64_t{INT32_MAX} + 1)
            return std::nullopt;
    }
    if (negative)
        number = -number;
    if (number > INT32_MAX || number < INT32_MIN)
        return std::nullopt;
    return static_cast<int>(number);
}

// An existing key with nothing after the equals sign gives an empty string, which differs from no
// result for a missing key.
std::optional<std::string> lookup(std::string_view text, std::string_view section,
                                  std::string_view key)
{
    const Parsed parsed = parse(text);
    if (const Line* line = findKey(parsed, section, key))
        return std::string(line->value);
    return std::nullopt;
}

// Names come in file order with the spelling of their first occurrence, and duplicates are found
// without regard to ASCII case.
std::vector<std::string> keysOf(std::string_view text, std::string_view section)
{
    const Parsed parsed = parse(text);
    std::vector<std::string> names;
    for (const Line& line : parsed.lines) {
        if (line.kind != LineKind::Key || !inSection(parsed, line, section))
            continue;
        // A repeated key is hidden by its first occurrence, as reads see it.
        if (std::none_of(names.begin(), names.end(),
                         [&](const std::string& name) { return sameName(name, line.name); }))
            names.emplace_back(line.name);
    }
    return names;
}

// Returns the whole new text. There are three cases: the key exists and its line is rewritten, the
// section exists and gains a line, or both are appended at the end. The name and value must
// already be free of line breaks, which writeString() sees to.
std::string withValue(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value)
{
    const Parsed parsed = parse(text);
    const std::size_t firstNewline = text.find('\n');
    // New lines copy the ending of the first line; text without a line feed gets a plain one.
    const std::string_view eol =
        firstNewline != std::string_view::npos && firstNewline > 0 && text[firstNewline - 1] == '\r'
            ? std::string_view("\r\n")
            : std::string_view("\n");

    std::string result;
    result.reserve(text.size() + section.size() + key.size() + value.size() + 8);

    if (const Line* line = findKey(parsed, section, key)) {
        // The key keeps its spelling and the line its ending.
        result.append(text.substr(0, line->begin));
        // Blanks at the start of the line and around the equals sign are not kept: "  Size = 3"
        // set to 4 becomes "Size=4".
        result.append(line->name).append("=").append(value);
        result.append(text.substr(line->end));
        return result;
    }

    const Line* anchor = nullptr; // the line the new key follows
    for (const Line& line : parsed.lines) {
        if (!inSection(parsed, line, section))
            continue;
        // The anchor ends up as the section's last key, or its first header when it has no keys.
        // The new key therefore goes before blank lines or comments that trail the section.
        if (line.kind == LineKind::Key || (line.kind == LineKind::Section && !anchor))
            anchor = &line;
    }
    if (anchor) {
        result.append(text.substr(0, anchor->next));
        // The last line without a line feed: a carriage return alone ends no line for the
        // reader, so the new key would join that line and change its value.
        if (anchor->next == text.size() && (text.empty() || text.back() != '\n'))
            result.append(eol);
        result.append(key).append("=").append(value).append(eol);
        result.append(text.substr(anchor->next));
        return result;
    }

    result.append(text);
    // Adding y=2 in section B to "[A]\nx=1\n" gives "[A]\nx=1\n\n[B]\ny=2\n". If the last line is
    // already blank, no second blank line is added, and an empty text starts directly with the
    // header.
    if (!text.empty()) {
        if (text.back() != '\n')
            result.append(eol);
        if (!trimmed(text.substr(parsed.lines.back().begin)).empty())
            result.append(eol); // a blank line between sections
    }
    result.append("[").append(section).append("]").append(eol);
    result.append(key).append("=").append(value).append(eol);
    return result;
}

} // namespace profile

namespace {

// Owns a file descriptor and closes it on every way out, including exceptions; -1 means that it
// holds none. Copying is disabled so that no descriptor is closed twice.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    void reset(int fd = -1)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }
    // Gives up ownership without closing, for a caller that must see the result of close() itself.
    int release()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

// Reads from the current offset to the end. A read interrupted by a signal is repeated; any other
// error discards what was read, so a partial text is never returned as the whole.
std::optional<std::string> readAll(int fd)
{
    std::string text;
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return text;
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

// Refuses characters that would make the written line parse as something else, such as a bracket
// that ends a section name early. This is a caller's error, hence invalid_argument and not
// UserError.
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

ProfileFile::ProfileFile(std::string path) : path_(std::move(path)) {}

// A file that is missing or cannot be read gives no text, so the read functions fall back to their
// defaults and report no error.
std::optional<std::string> ProfileFile::contents() const
{
    Descriptor fd(::open(path_.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0)
        return std::nullopt;
    return readAll(fd.get());
}

std::optional<std::string> ProfileFile::readRaw(std::string_view section,
                                                std::string_view key) const
{
    const std::optional<std::string> text = contents();
    if (!text)
        return std::nullopt;
    return profile::lookup(*text, section, key);
}

// The limit counts bytes and applies to the default as well as to a stored value.
std::string ProfileFile::readString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const
{
    std::string value = readRaw(section, key).value_or(std::string(defaultValue));
    if (value.size() > kTextLimit)
        value.resize(kTextLimit);
    return value;
}

// The default stands in for a missing key and also for a value that is not a number or does not
// fit.
int ProfileFile::readInteger(std::string_view section, std::string_view key, int defaultValue) const
{
    const std::optional<std::string> value = readRaw(section, key);
    if (!value)
        return defaultValue;
    return profile::parseInteger(*value).value_or(defaultValue);
}

// Any number but 0 is true, so 2 and -1 are too. Words such as "yes" are not numbers and give the
// default.
bool ProfileFile::readBool(std::string_view section, std::string_view key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

std::vector<std::string> ProfileFile::keys(std::string_view section) const
{
    const std::optional<std::string> text = contents();
    return text ? profile::keysOf(*text, section) : std::vector<std::string>();
}

void ProfileFile::writeInteger(std::string_view section, std::string_view key, int value)
{
    writeString(section, key, std::to_string(value));
}

void ProfileFile::writeBool(std::string_view section, std::string_view key, bool value)
{
    writeString(section, key, value ? "1" : "0");
}

// Throws invalid_argument for an unusable name and UserError when the file cannot be written.
// Returning normally means that the value is in the file, or was there already.
void ProfileFile::writeString(std::string_view section, std::string_view key,
                              std::string_view value)
{
    namespace fs = std::filesystem;
    requirePlainName(section, "]\r\n");
    requirePlainName(key, "=[;\r\n");

    std::error_code ignored;
    const std::string fullPath = fs::absolute(path_, ignored).lexically_normal().string();
    // Always throws, so the code after a call to it runs only when the step before succeeded.
    const auto fail = [&fullPath] { throw UserError("Unable to write to " + fullPath); };

    // The rename must replace the file a link points to, not the link.
    fs::path target = fullPath;
    if (fs::is_symlink(target, ignored)) {
        const fs::path resolved = fs::canonical(target, ignored);
        if (!resolved.empty())
            target = resolved;
    }
    const std::string targetName = target.string();
    const std::string folder = target.parent_path().string();
    // Replacing the file means creating and renaming entries in its folder, so the folder must be
    // writable, not just the file.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        fail();

    // Lock the file itself. A writer that was waiting for the lock while another replaced the
    // file holds a lock on the old, unlinked copy; it must start over on the file now there.
    Descriptor locked;
    bool created = false;
    struct stat held
    {
    };
    for (;;) {
        int fd = ::open(targetName.c_str(), O_RDONLY | O_CLOEXEC);
        created = false;
        if (fd < 0 && errno == ENOENT) {
            // O_EXCL makes sure that created is true only if this call made the file. If another
            // writer made it first, the loop opens that one.
            fd = ::open(targetName.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            created = fd >= 0;
            if (fd < 0 && errno == EEXIST)
                continue;
        }
        if (fd < 0)
            fail();
        // On a second round this closes the descriptor of the replaced file and with it drops the
        // old lock.
        locked.reset(fd);
        int status;
        while ((status = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        if (status != 0)
            fail();
        struct stat current
        {
        };
        if (::fstat(fd, &held) != 0)
            fail();
        // Device and inode together identify a file: if the name now leads to another inode, the
        // lock is on a replaced copy.
        if (::stat(targetName.c_str(), &current) == 0 && current.st_dev == held.st_dev &&
            current.st_ino == held.st_ino)
            break;
    }

    // A file created just now is removed again when the write fails, so that a failure
    // leaves things as they were.
    bool done = false;
    // Declared after the lock's descriptor and so destroyed before it: the new file is removed
    // while the lock is still held.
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

    // A file the user has made read-only stays unwritten, as in place writing would.
    if (::access(targetName.c_str(), W_OK) != 0)
        fail();
    // Must be read after the lock is held; an earlier read could miss another writer's change and
    // the rename would undo it.
    const std::optional<std::string> old = readAll(locked.get());
    if (!old)
        fail();
    const std::string text = profile::withValue(*old, section, key, oneLine(value));
    // An unchanged value leaves the file untouched, including its modification time.
    if (text == *old && !created) {
        done = true;
        return;
    }

    // The temporary file lies in the target's own folder because a rename cannot cross file
    // systems. mkostemp() writes the final name over the X characters, so the string is the real
    // name from there on.
    std::string temporaryName = folder + "/." + target.filename().string() + ".XXXXXX";
    Descriptor temporary(::mkostemp(temporaryName.data(), O_CLOEXEC));
    if (temporary.get() < 0)
        fail();
    bool renamed = false;
    // Set up only once the temporary file exists, so each failure from here on removes it.
    struct TemporaryCleanup
    {
        const bool& renamed;
        const std::string& name;
        ~TemporaryCleanup()
        {
            if (!renamed)
                ::unlink(name.c_str());
        }
    } temporaryCleanup{renamed, temporaryName};

    if (!writeEveryByte(temporary.get(), text))
        fail();
    ::fchmod(temporary.get(), held.st_mode & 07777);
    if (::geteuid() == 0 && ::fchown(temporary.get(), held.st_uid, held.st_gid) != 0) {
        // Best effort: a file written by root for its owner should stay the owner's.
    }
    // The data must be on disk before the rename, or a crash could leave the name on an incomplete
    // file. The descriptor is released first so that its destructor does not close the number
    // again.
    if (::fsync(temporary.get()) != 0 || ::close(temporary.release()) != 0)
        fail();
    // The rename swaps the files in one step: a reader that opens the name gets the old text or
    // the new, never a mixture.
    if (::rename(temporaryName.c_str(), targetName.c_str()) != 0)
        fail();
    renamed = true;
    done = true;

    // Make the rename itself durable; the file is already whole either way.
    Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A failure here is not reported, as the new file is already in place.
    if (directory.get() >= 0)
        ::fsync(directory.get());
}

} // namespace glyphwell
