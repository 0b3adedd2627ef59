/*
 * Decides what the font box lists and which entry or grid item is selected after a rebuild.
 * fontListContent filters the families, sorts the names and falls back from symbol fonts to all
 * TrueType fonts, then to the start-up fonts. The selection functions keep no state: the caller
 * passes in remembered names and indexes and gets back the one to select.
 */
#include "core/symbols/FontListRules.h"

#include <algorithm>
#include <numeric>

#include "core/symbols/SymbolFormat.h"

namespace glyphwell {

const char* const kNoSymbolFontsMessage = "No Symbol fonts installed - loading all fonts";

namespace {

QStringList namesWhere(const FontFamilyList& families, bool symbolOnly)
{
    QStringList names;
    names.reserve(static_cast<qsizetype>(families.size()));
    for (const FontFamilyInfo& family : families) {
        if (family.trueType && (!symbolOnly || family.symbol))
            names.push_back(QString::fromStdString(family.name));
    }
    return names;
}

QStringList allFontsContent(const FontFamilyList& families,
                            const std::vector<std::string>& startupFonts)
{
    QStringList names = trueTypeFamilyNames(families);
    // The start-up names stand in only when no family is TrueType, and they are taken without any
    // filter.
    if (names.isEmpty()) {
        for (const std::string& name : startupFonts)
            names.push_back(QString::fromStdString(name));
    }
    sortLikeFontBox(names);
    return names;
}

} // namespace

QStringList symbolFamilyNames(const FontFamilyList& families)
{
    return namesWhere(families, true);
}

QStringList trueTypeFamilyNames(const FontFamilyList& families)
{
    return namesWhere(families, false);
}

void sortLikeFontBox(QStringList& names)
{
    // Fold once per name rather than once per comparison: the list may hold thousands.
    std::vector<QString> keys;
    keys.reserve(static_cast<std::size_t>(names.size()));
    for (const QString& name : names)
        keys.push_back(name.toCaseFolded());
    std::vector<qsizetype> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorting indexes instead of names keeps each name paired with its key, and the stable sort
    // leaves names with equal keys in their incoming order.
    std::stable_sort(order.begin(), order.end(), [&keys](qsizetype a, qsizetype b) {
        return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (qsizetype index : order)
        sorted.push_back(names[index]);
    names = std::move(sorted);
}

FontListContent fontListContent(bool all, const FontFamilyList& families,
                                const std::vector<std::string>& startupFonts)
{
    FontListContent content;
    if (!all) {
        content.entries = symbolFamilyNames(families);
        sortLikeFontBox(content.entries);
        if (!content.entries.isEmpty())
            return content;
        // An empty symbol list falls through to the all-fonts content; the flag tells the caller
        // which of the two it received.
        content.symbolListFellBack = true;
    }
    content.entries = allFontsContent(families, startupFonts);
    return content;
}

QString upperCaseAsciiLetters(const QString& text)
{
    QString result = text;
    // One unit in, one unit out: unlike QString::toUpper, which turns "ß" into "SS", this never
    // changes the length.
    for (QChar& character : result) {
        const char16_t unit = character.unicode();
        if (unit >= u'a' && unit <= u'z')
            character = QChar(static_cast<char16_t>(unit - (u'a' - u'A')));
    }
    return result;
}

int rememberedFontEntry(const QStringList& entries, const QString& rememberedName)
{
    if (rememberedName.isEmpty())
        return -1;
    const QString wanted = upperCaseAsciiLetters(rememberedName);
    int firstContaining = -1;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString entry = upperCaseAsciiLetters(entries[i]);
        // An exact match wins even after a containing entry was noted: with "OpenSymbol" at 0 and
        // "Symbol" at 1, a remembered "Symbol" gives 1.
        if (entry == wanted)
            return static_cast<int>(i);
        if (firstContaining < 0 && entry.contains(wanted, Qt::CaseSensitive))
            firstContaining = static_cast<int>(i);
    }
    return firstContaining;
}

int restoredGridSelection(int rememberedIndex, int currentIndex, int lastIndex)
{
    if (rememberedIndex >= 0 && rememberedIndex <= lastIndex)
        return rememberedIndex;
    // Covers both no selection (-1) and an index past the end of a list that has become shorter.
    if (currentIndex < 0 || currentIndex > lastIndex)
        return 0;
    return currentIndex;
}

int firstDrawnSelection(int preferred, int count, const std::function<bool(int)>& hasGlyph)
{
    // A preferred index out of range is handed back unchanged. This also catches a count of 0
    // before the modulo below.
    if (preferred < 0 || preferred >= count)
        return preferred;
    for (int step = 0; step < count; ++step) {
        // Wraps at the end, so each item is tried at most once: preferred 220 of 224 tries 220 to
        // 223, then 0 to 219.
        const int index = (preferred + step) % count;
        if (hasGlyph(index))
            return index;
    }
    return preferred;
}

std::string fontNameOfEntry(const QString& entry)
{
    return entry.left(kFontNameLimit).toStdString();
}

} // namespace glyphwell
