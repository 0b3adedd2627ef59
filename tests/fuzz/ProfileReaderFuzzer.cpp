// The settings file reader given any file, and one write into it: nothing crashes, every key it
// lists can be read, and a write changes that key alone.
//
// Input: section NUL key NUL value NUL file text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/ProfileEdit.h"
#include "core/settings/ProfileFile.h"

using namespace glyphwell;

namespace {

[[noreturn]] void fault(const char* what, std::string_view text)
{
    std::fprintf(stderr, "%s\n---\n%.*s\n---\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

std::string_view nextField(std::string_view& input)
{
    const std::size_t end = input.find('\0');
    const std::string_view field = input.substr(0, end);
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    return field;
}

bool blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// What a caller can hand to a write: one line, trimmed, without the characters that would make
// the line mean something else.
std::string usable(std::string_view field, std::string_view forbidden)
{
    std::string out;
    for (char c : field) {
        if (c != '\r' && c != '\n' && c != '\0' && forbidden.find(c) == std::string_view::npos)
            out += c;
    }
    while (!out.empty() && blank(out.front()))
        out.erase(out.begin());
    while (!out.empty() && blank(out.back()))
        out.pop_back();
    return out;
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string section = usable(nextField(input), "[]");
    const std::string key = usable(nextField(input), "=[];");
    const std::string value = usable(nextField(input), "");
    const std::string text(input);

    for (const std::string_view probe : {std::string_view(section), std::string_view("Remember"),
                                         std::string_view(text).substr(0, 16)}) {
        for (const std::string& listed : profile::keysOf(text, probe)) {
            if (!profile::lookup(text, probe, listed))
                fault("a listed key cannot be read", text);
        }
        profile::parseInteger(profile::lookup(text, probe, key).value_or(std::string()));
    }
    profile::parseInteger(value);

    if (section.empty() || key.empty())
        return 0;
    const std::string written = profile::withValue(text, section, key, value);
    const std::optional<std::string> read = profile::lookup(written, section, key);
    if (!read || *read != value)
        fault("a written key does not read back", written);

    // Every other key of the section keeps its value.
    for (const std::string& other : profile::keysOf(text, section)) {
        if (sameName(other, key))
            continue;
        if (profile::lookup(written, section, other) != profile::lookup(text, section, other))
            fault("a write changed another key of its section", written);
    }
    return 0;
}
