// The RTF writer given any font name a font system could report (any bytes, valid UTF-8 or not)
// and any character: the document stays well formed and a reader gets each name back.
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/symbols/SymbolFormat.h"
#include "core/system/Windows1252.h"
#include "core/text/RtfWriter.h"
#include "core/text/SymbolDocument.h"
#include "tests/fuzz/RtfGroups.h"

using namespace glyphwell;

namespace {

// Prints the reason and the document, then aborts, which the fuzzer records as a crash. Since it
// never returns, the failing branches of readName need no value and no way out of their loop.
[[noreturn]] void fault(const char* what, const std::string& rtf)
{
    std::fprintf(stderr, "%s\n%s\n", what, rtf.c_str());
    std::abort();
}

// Reads one font-table name as an RTF reader does, up to its unescaped ';'.
QString readName(const std::string& rtf, std::size_t& at)
{
    QString name;
    while (at < rtf.size() && rtf[at] != ';') {
        const char c = rtf[at];
        if (c == '{' || c == '}')
            fault("unescaped brace inside a font name", rtf);
        if (c != '\\') {
            name += QChar(static_cast<char16_t>(static_cast<unsigned char>(c)));
            ++at;
            continue;
        }
        // A backslash as the very last byte yields zero here, which matches no escape and ends in
        // the unknown control word fault.
        const char next = at + 1 < rtf.size() ? rtf[at + 1] : '\0';
        if (next == '\\' || next == '{' || next == '}') {
            name += QChar(static_cast<char16_t>(next));
            at += 2;
        } else if (next == '\'') {
            const std::string hex = rtf.substr(at + 2, 2);
            if (hex.size() != 2 || !std::isxdigit(static_cast<unsigned char>(hex[0])) ||
                !std::isxdigit(static_cast<unsigned char>(hex[1])))
                fault("a \\' escape without two hex digits", rtf);
            name += QChar(windows1252ToUnicode(
                static_cast<unsigned char>(std::strtoul(hex.c_str(), nullptr, 16))));
            at += 4;
        } else if (next == 'u') {
            std::size_t end = at + 2;
            if (end < rtf.size() && rtf[end] == '-')
                ++end;
            while (end < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[end])))
                ++end;
            const long value = std::strtol(rtf.substr(at + 2, end - at - 2).c_str(), nullptr, 10);
            if (value < -32768 || value > 32767 || end >= rtf.size() || rtf[end] != '?')
                fault("a \\u escape out of range or without its fallback", rtf);
            name += QChar(static_cast<char16_t>(static_cast<std::int16_t>(value)));
            at = end + 1;
        } else {
            fault("an unknown control word inside a font name", rtf);
        }
    }
    if (at >= rtf.size())
        fault("a font name without its ';'", rtf);
    // Steps over the ';' so the caller's next search starts behind this name.
    ++at;
    return name;
}

} // namespace

// The first byte gives the colour and the bold and italic bits, the second picks the character and
// the rest is the font name, which is empty when the input is exactly two bytes long.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    SymbolFormat format;
    format.color = data[0] * 0x010101u;
    format.bold = data[0] & 1;
    format.italic = data[0] & 2;
    // The remainder keeps the code between kFirstCode and kFirstCode + kSymbolCount - 1 for any
    // byte.
    const int code = kFirstCode + data[1] % kSymbolCount;
    format.fontName.assign(reinterpret_cast<const char*>(data + 2), size - 2);

    SymbolDocument document;
    rebuildOneSymbolDocument(document, format, code, false);
    const std::string rtf = writeRtf(document);

    // 7-bit text with a single line break, CR LF before the closing brace.
    for (const char c : rtf) {
        if (static_cast<unsigned char>(c) > 127)
            fault("a byte above 127 in the RTF", rtf);
    }
    const std::size_t crlf = rtf.find("\r\n");
    // CR, LF and the brace must be the last three bytes, hence size minus 3. With only the brace
    // behind the pair, checking below that no CR or LF comes earlier proves it is the sole line
    // break.
    if (crlf == std::string::npos || crlf != rtf.size() - 3 || rtf.back() != '}')
        fault("the line break is not the CR LF before the last brace", rtf);
    if (rtf.find_first_of("\r\n") != crlf || rtf.find('\0') != std::string::npos)
        fault("another line break or a zero byte in the RTF", rtf);

    if (!rtfGroupsBalance(rtf))
        fault("unbalanced braces", rtf);

    // Every name of the font table reads back as the document holds it.
    std::size_t at = rtf.find("{\\fonttbl");
    for (std::size_t i = 0; i < document.fonts().size(); ++i) {
        // Entries are numbered from zero and each search starts where the previous name ended, so
        // they must also stand in index order.
        const std::string entry = "{\\f" + std::to_string(i) + "\\fnil\\charset0 ";
        if (rtf.compare(at == std::string::npos ? 0 : rtf.find(entry, at), entry.size(), entry) !=
            0)
            fault("a font table entry is missing", rtf);
        at = rtf.find(entry, at) + entry.size();
        const std::string& held = document.fonts()[i];
        // Bytes that are not valid UTF-8 become U+FFFD here, and the name read from the RTF must
        // show the same replacements.
        const QString expected =
            QString::fromUtf8(held.data(), static_cast<qsizetype>(held.size()));
        if (readName(rtf, at) != expected)
            fault("a font name does not read back", rtf);
    }
    return 0;
}
