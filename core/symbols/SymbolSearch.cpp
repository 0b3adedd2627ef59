#include "core/symbols/SymbolSearch.h"

#include <algorithm>

#include "core/fonts/FontCatalogue.h"
#include "core/symbols/SymbolFormat.h"
#include "core/symbols/SymbolKeywords.h"
#include "core/symbols/UnicodeEquivalent.h"

namespace glyphwell {
namespace {

// How well one query word matches, best first: a whole word of the name, a whole keyword
// word, the start of a name word, the start of a keyword word.
enum MatchQuality {
    kNoMatch = 0,
    kKeywordPrefix = 1,
    kNamePrefix = 2,
    kKeywordWord = 3,
    kNameWord = 4
};

int matchIn(const QStringList& words, const QString& queryWord, int whole, int prefix)
{
    int best = kNoMatch;
    for (const QString& word : words) {
        if (!word.startsWith(queryWord))
            continue;
        if (word.size() == queryWord.size())
            return whole;
        best = prefix;
    }
    return best;
}

int matchQuality(const SearchableSymbol& symbol, const QString& queryWord)
{
    const int inName = matchIn(symbol.nameWords, queryWord, kNameWord, kNamePrefix);
    if (inName == kNameWord)
        return inName;
    return std::max(inName, matchIn(symbol.keywordWords, queryWord, kKeywordWord, kKeywordPrefix));
}

QStringList keywordWords(char32_t codePoint)
{
    QStringList words;
    for (const QString& keyword : keywordsOf(codePoint)) {
        for (const QString& word : searchWords(keyword)) {
            if (!words.contains(word))
                words.append(word);
        }
    }
    return words;
}

SearchableSymbol searchable(const QString& family, int code, char32_t codePoint)
{
    SearchableSymbol symbol;
    symbol.family = family;
    symbol.code = code;
    symbol.codePoint = codePoint;
    symbol.name = unicodeName(codePoint);
    symbol.nameWords = searchWords(symbol.name);
    symbol.keywordWords = keywordWords(codePoint);
    return symbol;
}

} // namespace

QStringList searchWords(const QString& text)
{
    QStringList words;
    QString word;
    for (const QChar c : text) {
        if (c.isLetterOrNumber()) {
            word.append(c.toLower());
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    if (!word.isEmpty())
        words.append(word);
    return words;
}

SymbolSearchIndex SymbolSearchIndex::build(const QStringList& tableFamilies,
                                           const QString& textFamily)
{
    SymbolSearchIndex index;
    for (const QString& family : tableFamilies) {
        for (int code = kFirstCode; code <= kLastCode; ++code) {
            if (const auto codePoint = unicodeEquivalent(family, code, true))
                index.symbols_.push_back(searchable(family, code, *codePoint));
        }
    }
    if (!textFamily.isEmpty()) {
        for (int code = kFirstCode; code <= kLastCode; ++code) {
            if (const auto codePoint = unicodeEquivalent(textFamily, code, false))
                index.symbols_.push_back(searchable(textFamily, code, *codePoint));
        }
    }
    return index;
}

std::vector<SymbolSearchResult> SymbolSearchIndex::find(const QString& query) const
{
    const QStringList queryWords = searchWords(query);
    std::vector<SymbolSearchResult> results;
    if (queryWords.isEmpty())
        return results;
    for (const SearchableSymbol& symbol : symbols_) {
        int score = 0;
        for (const QString& queryWord : queryWords) {
            const int quality = matchQuality(symbol, queryWord);
            if (quality == kNoMatch) {
                score = 0;
                break;
            }
            score += quality;
        }
        if (score > 0)
            results.push_back({symbol.family, symbol.code, symbol.codePoint, symbol.name, score});
    }
    // Stable: equal scores keep the index's order of font and code.
    std::stable_sort(
        results.begin(), results.end(),
        [](const SymbolSearchResult& a, const SymbolSearchResult& b) { return a.score > b.score; });
    return results;
}

QStringList installedTableFamilies(const QStringList& installedFamilies)
{
    QStringList families;
    for (const QString& tableFamily : unicodeMappedFamilies()) {
        for (const QString& installed : installedFamilies) {
            if (installed.compare(tableFamily, Qt::CaseInsensitive) == 0) {
                families.append(installed);
                break;
            }
        }
    }
    return families;
}

QStringList installedTableFamilies()
{
    QStringList names;
    for (const FontFamilyInfo& family : installedFontFamilies())
        names.append(QString::fromStdString(family.Name));
    return installedTableFamilies(names);
}

} // namespace glyphwell
