#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/symbols/SymbolSearch.h"

namespace glyphwell {

// What the desktop's search (GNOME Shell's search providers, KRunner) is answered: Find's
// results, each named by an id of its own.

// "33:Webdings": the code, then the family, which may hold any character.
QString searchResultId(const QString& family, int code);
struct SearchResultKey
{
    QString family;
    int code = 0;
};
// Nothing for an id that is not one of ours, or names a code outside 32 to 255.
std::optional<SearchResultKey> parseSearchResultId(const QString& id);

// "Webdings 33: SPIDER"; without a name, "Webdings 33".
QString searchResultName(const SymbolSearchResult& result);

// At most limit ids of the results for the words, best first. The desktop sends the words
// one by one; they are searched as one query.
QStringList searchResultIds(const SymbolSearchIndex& index, const QStringList& terms,
                            std::size_t limit);

} // namespace glyphwell
