#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace glyphwell {

// The words of a text as the search compares them: runs of letters and digits, in lower case.
QStringList searchWords(const QString& text);

// One code of one font with what it can be found by.
struct SearchableSymbol
{
    QString family;
    int code = 0;
    char32_t codePoint = 0;
    QString name; // the Unicode name of the equivalent, as ICU spells it
    QStringList nameWords;
    QStringList keywordWords;
};

struct SymbolSearchResult
{
    QString family;
    int code = 0;
    char32_t codePoint = 0;
    QString name;
    int score = 0; // higher is a better match
};

// Every code of a set of fonts, searchable by the words of its equivalent's Unicode name and
// by its English keywords. Built once (it looks up about a thousand names) and then
// answers each query without allocating per symbol.
class SymbolSearchIndex
{
public:
    SymbolSearchIndex() = default;

    // The codes of the given fonts of the symbol-font table, in that order, followed by the
    // 224 codes of textFamily, a text font, named after their Windows-1252 characters
    // (nothing when textFamily is empty).
    static SymbolSearchIndex build(const QStringList& tableFamilies,
                                   const QString& textFamily = {});

    // Every symbol each of whose query words begins a word of its name or keywords, letter
    // case aside: best match first, then in the order of the index (font, then code). An
    // empty query finds nothing. With shown, what can be shown ranks first: codes the font has
    // a glyph for, then codes drawn as stand-ins, then codes with neither.
    using ShownRank = std::function<int(const SymbolSearchResult&)>; // 0 first
    std::vector<SymbolSearchResult> find(const QString& query, const ShownRank& shown = {}) const;

    const std::vector<SearchableSymbol>& symbols() const { return symbols_; }

private:
    std::vector<SearchableSymbol> symbols_;
};

// The rank installedSymbolShown gives: the installed font's own glyph, a stand-in (no glyph in
// this copy of the font, but an installed font covers the equivalent), neither.
enum ShownRankValue { kShownGlyph = 0, kShownStandIn = 1, kShownNothing = 2 };
int installedSymbolShown(const SymbolSearchResult& result);

// The fonts of the symbol-font table among the installed families, in the table's order and
// spelt as the installed families spell them.
QStringList installedTableFamilies(const QStringList& installedFamilies);
// The same among the families of the font catalogue.
QStringList installedTableFamilies();

} // namespace glyphwell
