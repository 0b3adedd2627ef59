#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "core/symbols/SymbolFormat.h"

namespace glyphwell {

// The selected symbol as Unicode text that reads right without the symbol font: plain text
// (UTF-8), an HTML span and a one-run RTF document, each in the format's size, colour and
// styles and in a font that has the character.
struct UnicodeCopy
{
    std::string plainText; // the character, and U+FE0E after an emoji default
    std::string html;
    std::string rtf;
};

// glyphFamily names an installed family that draws the character; empty when none does, then
// the documents name well-known Unicode symbol fonts only.
UnicodeCopy composeUnicodeCopy(char32_t codePoint, const SymbolFormat& format,
                               const QString& glyphFamily);

// One symbol of a run copied as Unicode: its equivalent, its format and the installed family
// that draws the equivalent (empty when none does).
struct UnicodeRunItem
{
    char32_t codePoint = 0;
    SymbolFormat format;
    QString glyphFamily;
};

// Several symbols as one Unicode text: the plain texts one after another, one span per symbol
// in one HTML body, one RTF document with a font entry per font and a colour entry per colour.
// One symbol gives what composeUnicodeCopy gives.
UnicodeCopy composeUnicodeRunCopy(const std::vector<UnicodeRunItem>& items);

// A run of symbols as Unicode: the items of those that have an equivalent (with an installed
// family that draws it), and the symbols that have none.
struct UnicodeRun
{
    std::vector<UnicodeRunItem> items;
    std::vector<FormattedSymbol> lacking;
};
UnicodeRun unicodeRunOf(const std::vector<FormattedSymbol>& run);
// "Wingdings 32 and Webdings 200 have no Unicode equivalent", each symbol named once.
QString lackingEquivalentMessage(const std::vector<FormattedSymbol>& lacking);

// The fonts a receiver is offered, best first: the family given, then Unicode symbol fonts of
// other desktops. No name is given twice.
QStringList unicodeCopyFontList(const QString& glyphFamily);

// Places the RTF under text/rtf, text/richtext and application/rtf, the HTML under text/html,
// the plain text under text/plain. A clipboard that refuses drops it silently.
void putUnicodeOnClipboard(const UnicodeCopy& copy);

} // namespace glyphwell
