/*
 * Gives search results ids and display names for the desktop's search, and reads the ids back into
 * a family and code.
 */
#include "core/symbols/SymbolSearchAnswers.h"

#include "core/symbols/SymbolFormat.h"

namespace glyphwell {

QString searchResultId(const QString& family, int code)
{
    return QString::number(code) + QLatin1Char(':') + family;
}

std::optional<SearchResultKey> parseSearchResultId(const QString& id)
{
    const qsizetype colon = id.indexOf(QLatin1Char(':'));
    // The first colon is the separator, because the code before it holds none: "33:A:B" is code 33
    // of family "A:B". An id with no colon, no code or no family is refused.
    if (colon <= 0 || colon + 1 >= id.size())
        return std::nullopt;
    bool number = false;
    const int code = id.left(colon).toInt(&number);
    if (!number || code < kFirstCode || code > kLastCode)
        return std::nullopt;
    return SearchResultKey{id.mid(colon + 1), code};
}

QString searchResultName(const SymbolSearchResult& result)
{
    QString name = result.family + QLatin1Char(' ') + QString::number(result.code);
    if (!result.name.isEmpty())
        name += QStringLiteral(": ") + result.name;
    return name;
}

QStringList searchResultIds(const SymbolSearchIndex& index, const QStringList& terms,
                            std::size_t limit)
{
    QStringList ids;
    // find splits the joined text again, so a term holding several words counts as several. No
    // rank is passed, so the order is by score, then by index.
    for (const SymbolSearchResult& result : index.find(terms.join(QLatin1Char(' ')))) {
        if (static_cast<std::size_t>(ids.size()) >= limit)
            break;
        ids << searchResultId(result.family, result.code);
    }
    return ids;
}

} // namespace glyphwell
