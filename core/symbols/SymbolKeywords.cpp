/*
 * Parses the compiled-in keyword table into a hash on the first look-up and answers from that hash
 * afterwards.
 */
#include "core/symbols/SymbolKeywords.h"

#include <QHash>
#include <QString>

extern const char kCldrKeywordsTsv[];

namespace glyphwell {
namespace {

// Lines of "U+XXXX<TAB>word|word|...", comments after '#'.
QHash<char32_t, QStringList> parseKeywords(const QString& text)
{
    QHash<char32_t, QStringList> keywords;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // A tab at index 3 or later leaves at least one hex digit after "U+". Lines of any other
        // shape are skipped without an error.
        if (tab < 3 || !line.startsWith(QLatin1String("U+")))
            continue;
        bool ok = false;
        const uint codePoint = line.mid(2, tab - 2).toUInt(&ok, 16);
        if (!ok)
            continue;
        QStringList words;
        for (QStringView word : line.mid(tab + 1).split(QLatin1Char('|'), Qt::SkipEmptyParts))
            words.append(word.toString());
        // A code point that occurs on a second line replaces the words of the first.
        keywords.insert(static_cast<char32_t>(codePoint), words);
    }
    return keywords;
}

} // namespace

const QStringList& keywordsOf(char32_t codePoint)
{
    static const QHash<char32_t, QStringList> keywords =
        parseKeywords(QString::fromUtf8(kCldrKeywordsTsv));
    // The function returns a reference, so the empty answer must outlive the call just as the hash
    // does.
    static const QStringList none;
    const auto found = keywords.constFind(codePoint);
    return found == keywords.constEnd() ? none : *found;
}

} // namespace glyphwell
