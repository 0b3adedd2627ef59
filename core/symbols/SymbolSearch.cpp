/*
 * Finds font codes by the words of their Unicode names and keywords. build makes one entry for
 * each code that has an equivalent, with its words already split and lower-cased by searchWords.
 * find splits the query the same way, so a plain prefix comparison is enough. Every query word
 * must match and the qualities add up to a score; a rank supplied by the caller, such as
 * installedSymbolShown, sorts ahead of that score.
 */
#include "core/symbols/SymbolSearch.h"

#include <algorithm>

#include "core/fonts/FontCatalogue.h"
#include "core/fonts/FontCoverage.h"
#include "core/fonts/FontMetrics.h"
#include "core/symbols/SymbolFormat.h"
#include "core/symbols/SymbolKeywords.h"
#include "core/symbols/UnicodeEquivalent.h"

namespace glyphwell {
namespace {

// How well one query word matches, best first: a whole word of the name, a whole keyword
// word, the start of a name word, the start of a keyword word.
enum MatchQuality {
    // These values are weights as well as an order: matchQuality takes the larger of two, and find
    // adds them up. A match must therefore stay above 0.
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
        // A word that starts with the query word and has its length is the query word. No later
        // word can do better, whereas after a prefix match the search goes on.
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
    // Keywords can still win over a name that matched only at a word's start, because kKeywordWord
    // (3) is above kNamePrefix (2).
    return std::max(inName, matchIn(symbol.keywordWords, queryWord, kKeywordWord, kKeywordPrefix));
}

QStringList keywordWords(char32_t codePoint)
{
    QStringList words;
    for (const QString& keyword : keywordsOf(codePoint)) {
        // A keyword may be a phrase, so it is split like a name; a word shared by several keywords
        // is kept once.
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
        // Every other character ends a word, so "BLACK-LETTER 4" gives "black", "letter" and "4".
        if (c.isLetterOrNumber()) {
            word.append(c.toLower());
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    // The last word has no separator after it to store it.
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
            // Passing true means that a family without a table adds no entries, instead of being
            // read as Windows-1252.
            if (const auto codePoint = unicodeEquivalent(family, code, true))
                index.symbols_.push_back(searchable(family, code, *codePoint));
        }
    }
    if (!textFamily.isEmpty()) {
        for (int code = kFirstCode; code <= kLastCode; ++code) {
            // Passing false lets a family without a table use its Windows-1252 characters. Codes
            // without a character, such as 127, get no entry.
            if (const auto codePoint = unicodeEquivalent(textFamily, code, false))
                index.symbols_.push_back(searchable(textFamily, code, *codePoint));
        }
    }
    return index;
}

std::vector<SymbolSearchResult> SymbolSearchIndex::find(const QString& query,
                                                        const ShownRank& shown) const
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
                // One unmatched word drops the symbol, whatever the earlier words scored. For the
                // query "black tel", a symbol named "BLACK TELEPHONE" without keywords scores 4 +
                // 2 = 6.
                score = 0;
                break;
            }
            score += quality;
        }
        if (score > 0)
            results.push_back({symbol.family, symbol.code, symbol.codePoint, symbol.name, score});
    }
    // Each rank is worked out once before the sort, so the comparison neither repeats the call nor
    // sees its answer change. Without shown all ranks are 0 and the score alone decides.
    std::vector<int> ranks(results.size(), 0);
    if (shown) {
        for (std::size_t i = 0; i < results.size(); ++i)
            ranks[i] = shown(results[i]);
    }
    std::vector<std::size_t> order(results.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Stable: equal ranks and scores keep the index's order of font and code.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (ranks[a] != ranks[b])
            return ranks[a] < ranks[b];
        return results[a].score > results[b].score;
    });
    std::vector<SymbolSearchResult> sorted;
    sorted.reserve(results.size());
    // Moving out of results has to wait until the sort is done, since the comparison reads their
    // scores. Each index occurs once in order, so no result is moved twice.
    for (const std::size_t i : order)
        sorted.push_back(std::move(results[i]));
    return sorted;
}

int installedSymbolShown(const SymbolSearchResult& result)
{
    const FontRequest request{result.family.toStdString(), 64, 400, false};
    if (freeTypeFontMetrics().hasGlyph(request, result.code))
        return kShownGlyph;
    // The other installed fonts are searched only when the font itself has no glyph for the code.
    return familyCoveringCharacter(result.codePoint).isEmpty() ? kShownNothing : kShownStandIn;
}

QStringList installedTableFamilies(const QStringList& installedFamilies)
{
    QStringList families;
    for (const QString& tableFamily : unicodeMappedFamilies()) {
        for (const QString& installed : installedFamilies) {
            if (installed.compare(tableFamily, Qt::CaseInsensitive) == 0) {
                families.append(installed);
                // The first installed spelling is taken, so a family listed twice in different
                // letter case enters once.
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
        names.append(QString::fromStdString(family.name));
    return installedTableFamilies(names);
}

} // namespace glyphwell
