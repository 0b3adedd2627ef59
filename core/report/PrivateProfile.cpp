/*
 * Parses INI-style text once, in the constructor, into sections of key and value entries, and
 * answers lookups from that copy. Names are compared without regard to case, and of duplicates the
 * first one wins. Both queries cut their answers to a size the caller gives.
 */
#include "core/report/PrivateProfile.h"

#include "core/system/Windows1252.h"

namespace glyphwell {
namespace {

QString unquoted(const QString& value)
{
    // The length check keeps a lone quote from counting as both ends. Only one matching pair is
    // removed.
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

} // namespace

PrivateProfile::PrivateProfile(const QString& text)
{
    Section* current = nullptr;
    // CR LF turns into two line breaks; the empty line between them is skipped below.
    const QStringList lines =
        QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')).split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype close = line.indexOf(QLatin1Char(']'));
            // A heading without "]" takes the rest of the line as its name.
            const QString name = line.mid(1, close < 0 ? -1 : close - 1).trimmed();
            sections_.append(Section{name, {}});
            // Appending may move the sections in memory, so the pointer is taken anew after each
            // append.
            current = &sections_.back();
            continue;
        }
        if (!current)
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // A line without "=" becomes a key with an empty value. Otherwise the first "=" splits it,
        // and trimming before unquoting preserves spaces inside quotes.
        if (equals < 0)
            current->entries.append(Entry{line, QString()});
        else
            current->entries.append(
                Entry{line.left(equals).trimmed(), unquoted(line.mid(equals + 1).trimmed())});
    }
}

const PrivateProfile::Section* PrivateProfile::find(const QString& section) const
{
    for (const Section& candidate : sections_) {
        if (candidate.name.compare(section, Qt::CaseInsensitive) == 0)
            return &candidate;
    }
    return nullptr;
}

QStringList PrivateProfile::keys(const QString& section, int listBytes) const
{
    QStringList names;
    const Section* found = find(section);
    if (!found)
        return names;
    int used = 1; // the list's final terminator
    for (const Entry& entry : found->entries) {
        const int needed = static_cast<int>(toWindows1252(entry.key).size()) + 1;
        // With listBytes 10, a five-letter key brings used to 7; a three-letter key needs 4 more,
        // makes 11 and ends the list, even if a later key would fit.
        if (used + needed > listBytes)
            break;
        used += needed;
        names.append(entry.key);
    }
    return names;
}

QString PrivateProfile::value(const QString& section, const QString& key, const QString& fallback,
                              int maxChars) const
{
    const Section* found = find(section);
    if (!found)
        return fallback.left(maxChars);
    // A key that is present with an empty value returns that empty value, not the fallback.
    for (const Entry& entry : found->entries) {
        if (entry.key.compare(key, Qt::CaseInsensitive) == 0)
            return entry.value.left(maxChars);
    }
    return fallback.left(maxChars);
}

} // namespace glyphwell
