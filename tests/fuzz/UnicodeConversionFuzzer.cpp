// A run of text of any bytes converted as the companion converts standard input, and the Unicode
// copy of any character in a font of any name: one character out for each in, every gap listed
// once, and an RTF document that stays 7-bit and well formed.
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/symbols/UnicodeEquivalent.h"
#include "core/text/UnicodeCopy.h"
#include "tests/fuzz/RtfGroups.h"

using namespace glyphwell;

namespace {

[[noreturn]] void fault(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "%s\n%s\n", what, detail.c_str());
    std::abort();
}

void checkConversion(const QString& family, bool symbolFont, const QString& input)
{
    const QList<uint> in = input.toUcs4();
    const SymbolTextConversion converted = convertSymbolText(family, symbolFont, input, false);
    const QList<uint> out = converted.text.toUcs4();
    if (in.size() != out.size())
        fault("the conversion changed the number of characters", input.toStdString());
    int previous = 0;
    for (const UnconvertedCharacter& gap : converted.unconverted) {
        if (gap.position <= previous || gap.position > in.size())
            fault("a gap out of order or outside the text", input.toStdString());
        if (out[gap.position - 1] != 0xFFFD || in[gap.position - 1] != gap.character)
            fault("a gap that is not marked where it stands", input.toStdString());
        previous = gap.position;
    }
}

void checkRtf(char32_t codePoint, const SymbolFormat& format, const QString& family)
{
    const std::string rtf = composeUnicodeCopy(codePoint, format, family).rtf;
    for (const char c : rtf) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte > 127 || byte < 32)
            fault("a byte outside printable ASCII in the RTF", rtf);
    }
    if (!rtfGroupsBalance(rtf))
        fault("unbalanced braces", rtf);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkConversion(QStringLiteral("Wingdings"), true, text);
    checkConversion(QStringLiteral("Liberation Sans"), false, text);
    checkConversion(QStringLiteral("Marlett"), true, text);

    SymbolFormat format;
    format.size = size > 0 ? data[0] : 14;
    format.color = size > 1 ? data[1] * 0x010203u : 0;
    format.bold = size > 0 && (data[0] & 1);
    format.italic = size > 0 && (data[0] & 2);
    for (const char32_t character : text.toUcs4())
        checkRtf(character, format, text);
    return 0;
}
