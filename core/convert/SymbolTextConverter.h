#pragma once

#include <QHash>
#include <QString>
#include <vector>

#include "core/convert/ConversionReport.h"

namespace glyphwell {

// A piece of a run of text in a symbol font: either characters converted to Unicode, now in a
// font that covers them, or characters left as they were, in their symbol font.
struct TextPiece
{
    QString text;
    QString font; // empty: the piece keeps the run's font
    bool converted() const { return !font.isEmpty(); }
};

// The one rule every document walker applies to text in a font: which fonts are symbol fonts,
// what each of their codes is in Unicode and which font then shows it. It records what it does
// in the report.
class SymbolTextConverter
{
public:
    // forcedFont: the family every converted character gets; empty for the font fontconfig
    // chooses to cover each character.
    SymbolTextConverter(DocumentFormat format, const QString& forcedFont);

    // Whether text in the family is symbol-font text: a family of the Unicode table, or an
    // installed symbol font. Every family asked about is listed in the report.
    bool isSymbolFont(const QString& family);

    // The run of text of a symbol family, cut into pieces. Each character stands for one code:
    // U+F020 to U+F0FF (the private-use form) for the code 0xF000 less, any other for its
    // Windows-1252 byte. Spaces and control characters are kept as they are.
    std::vector<TextPiece> convert(const QString& family, const QString& text,
                                   const DocumentPlace& place);

    // One code of a symbol family (a Word symbol, an RTF SYMBOL field): its piece, converted or
    // left.
    TextPiece convertCode(const QString& family, int code, const DocumentPlace& place);

    // The code a character of symbol-font text stands for, -1 for none.
    static int codeOfCharacter(char32_t character);

    ConversionReport& report() { return report_; }

private:
    QString coveringFont(char32_t character);

    QString forcedFont_;
    QHash<QString, bool> symbolFamilies_;
    QHash<char32_t, QString> coveringFonts_;
    ConversionReport report_;
};

// The first family of a CSS-like list ("'Segoe UI Symbol', serif"), its quotes taken off: what
// ODT's fo:font-family and svg:font-family and HTML's font-family and face name.
QString firstFontFamily(const QString& list);

} // namespace glyphwell
