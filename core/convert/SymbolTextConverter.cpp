/*
 * Turns text set in symbol fonts into Unicode text paired with a font to show it in. A character
 * is first reduced to a font code, the code is looked up for its family, and the equivalent then
 * gets a covering font. Both converting methods log successes and failures in report_, while font
 * checks and covering fonts are cached in the object so that repeats skip the lookup.
 */
#include "core/convert/SymbolTextConverter.h"

#include "core/fonts/FontCoverage.h"
#include "core/symbols/SymbolText.h"
#include "core/symbols/UnicodeEquivalent.h"
#include "core/system/Windows1252.h"

namespace glyphwell {
namespace {

// A font for a character no installed font covers: the one most readers' systems have for it.
const QString kFallbackCoveringFont = QStringLiteral("Symbola");

// Extends the last piece when the font matches, so a run in one font stays one piece. Text left as
// it was carries an empty font and merges the same way.
void appendPiece(std::vector<TextPiece>& pieces, const QString& text, const QString& font)
{
    if (!pieces.empty() && pieces.back().font == font) {
        pieces.back().text += text;
        return;
    }
    pieces.push_back({text, font});
}

} // namespace

SymbolTextConverter::SymbolTextConverter(DocumentFormat format, const QString& forcedFont)
    : forcedFont_(forcedFont)
{
    report_.format = format;
}

// The answer is cached per family, so a family reaches report_ on the first question and not on
// later ones. An empty name is never a symbol font and is not reported.
bool SymbolTextConverter::isSymbolFont(const QString& family)
{
    const auto known = symbolFamilies_.constFind(family);
    if (known != symbolFamilies_.constEnd())
        return known.value();
    const bool symbol = !family.isEmpty() && (hasUnicodeTable(family) || isSymbolFamily(family));
    symbolFamilies_.insert(family, symbol);
    if (!family.isEmpty())
        report_.noteFont(family, symbol);
    return symbol;
}

// Codes can arrive in the private use range, where U+F0B7 gives 183, or as ordinary characters,
// where U+2022 gives its Windows-1252 byte, 149. A byte below 32 gives -1, which convert() takes
// as having no equivalent.
int SymbolTextConverter::codeOfCharacter(char32_t character)
{
    if (character >= 0xF020 && character <= 0xF0FF)
        return static_cast<int>(character - 0xF000);
    const int byte = unicodeToWindows1252(character);
    return byte >= 32 ? byte : -1;
}

QString SymbolTextConverter::coveringFont(char32_t character)
{
    // A forced font is used without checking that it covers the character.
    if (!forcedFont_.isEmpty())
        return forcedFont_;
    const auto known = coveringFonts_.constFind(character);
    if (known != coveringFonts_.constEnd())
        return known.value();
    QString family = familyCoveringCharacter(character);
    if (family.isEmpty())
        family = kFallbackCoveringFont;
    coveringFonts_.insert(character, family);
    return family;
}

TextPiece SymbolTextConverter::convertCode(const QString& family, int code,
                                           const DocumentPlace& place)
{
    const std::optional<char32_t> equivalent =
        code >= 32 && code <= 255 ? unicodeEquivalent(family, code, true) : std::nullopt;
    if (!equivalent) {
        // The report still needs a character to show: code 183 becomes U+F0B7, and a code outside
        // 32 to 255 becomes U+FFFD. The empty piece tells the caller that nothing was converted.
        const char32_t original = code >= 32 && code <= 255 ? 0xF000 + code : 0xFFFD;
        report_.noteLeft(family, code, original, place);
        return {};
    }
    const QString font = coveringFont(*equivalent);
    report_.noteConverted(family, code, *equivalent, font);
    return {textPresentation(*equivalent), font};
}

std::vector<TextPiece> SymbolTextConverter::convert(const QString& family, const QString& text,
                                                    const DocumentPlace& place)
{
    std::vector<TextPiece> pieces;
    for (const char32_t character : text.toUcs4()) {
        const QString original = QString::fromUcs4(&character, 1);
        // Plain spaces and control characters pass through unreported. U+F020 is not caught here
        // and is looked up as code 32.
        if (character <= 0x20) {
            appendPiece(pieces, original, {});
            continue;
        }
        const int code = codeOfCharacter(character);
        const std::optional<char32_t> equivalent =
            code >= 0 ? unicodeEquivalent(family, code, true) : std::nullopt;
        if (!equivalent) {
            report_.noteLeft(family, code, character, place);
            appendPiece(pieces, original, {});
            continue;
        }
        const QString font = coveringFont(*equivalent);
        report_.noteConverted(family, code, *equivalent, font);
        appendPiece(pieces, textPresentation(*equivalent), font);
    }
    return pieces;
}

QString firstFontFamily(const QString& list)
{
    QString family = list.section(QLatin1Char(','), 0, 0).trimmed();
    // The size check keeps a lone quote mark from matching itself as a pair. "'Wingdings', serif"
    // gives Wingdings.
    if (family.size() >= 2 &&
        (family.front() == QLatin1Char('\'') || family.front() == QLatin1Char('"')) &&
        family.back() == family.front())
        family = family.mid(1, family.size() - 2);
    return family.trimmed();
}

} // namespace glyphwell
