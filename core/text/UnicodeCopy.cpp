/*
 * Composes symbols as Unicode in three parallel forms: plain text, HTML and RTF. A run of
 * formatted symbols is first split by unicodeRunOf into items that have an equivalent and symbols
 * that lack one; the items go through composeUnicodeRunCopy, and the lacking ones can be named in
 * a message. HTML offers a receiver the whole font list as fallbacks, while an RTF run names only
 * the first font of that list. The single-symbol function is a run of one, so both ways give the
 * same output.
 */
#include "core/text/UnicodeCopy.h"

#include <QStringList>
#include <algorithm>
#include <cstdint>

#include "core/fonts/FontCoverage.h"
#include "core/symbols/SymbolText.h"
#include "core/symbols/UnicodeEquivalent.h"
#include "core/system/Clipboard.h"
#include "core/text/RtfWriter.h"
#include "core/text/SymbolDocument.h"

namespace glyphwell {
namespace {

// Windows, then the font this program's installation brings along on Linux.
const char* const kUnicodeSymbolFonts[] = {"Segoe UI Symbol", "Symbola"};

constexpr char16_t kTextPresentationSelector = 0xFE0E;

std::string utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The size the copy as text writes: the low byte of the size, 0 for the default.
int copiedPoints(const SymbolFormat& format)
{
    // Only the low byte survives the cast, so a size of 256 counts as 0, the default.
    CharAttr attr;
    attr.size = static_cast<std::uint8_t>(format.size);
    return attr.points();
}

std::string rtfCharacter(char32_t codePoint)
{
    // These three are RTF syntax and would open a control word or a group if written bare.
    if (codePoint == '\\' || codePoint == '{' || codePoint == '}')
        return std::string("\\") + static_cast<char>(codePoint);
    if (codePoint >= 32 && codePoint <= 126)
        return std::string(1, static_cast<char>(codePoint));
    // \uN takes one signed 16-bit unit; a character beyond the first plane takes two.
    std::string written;
    const auto unit = [&written](char16_t value) {
        written += "\\u" + std::to_string(static_cast<std::int16_t>(value)) + "?";
    };
    if (QChar::requiresSurrogates(codePoint)) {
        unit(QChar::highSurrogate(codePoint));
        unit(QChar::lowSurrogate(codePoint));
    } else {
        unit(static_cast<char16_t>(codePoint));
    }
    return written;
}

// The Unicode RTF of symbols each in its own font: one font entry per font, one colour entry
// per colour (after the empty entry 0), and each symbol a run of its own words.
std::string composeRtf(const std::vector<UnicodeRunItem>& items,
                       const std::vector<QString>& firstFonts)
{
    // Both tables grow in order of first use, and a position in them becomes the number the runs
    // refer to. firstFonts must hold one name for each item, at the same index.
    std::vector<QString> fonts;
    std::vector<Rgb> colors;
    std::string runs;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const UnicodeRunItem& item = items[i];
        // Names that differ only in case share one font entry.
        auto font = std::find_if(fonts.begin(), fonts.end(), [&](const QString& name) {
            return name.compare(firstFonts[i], Qt::CaseInsensitive) == 0;
        });
        // The iterator is taken from insert because growing the vector invalidates the old one,
        // and the index below is computed from it.
        if (font == fonts.end())
            font = fonts.insert(fonts.end(), firstFonts[i]);
        const Rgb color = item.format.color & 0xFFFFFF;
        auto entry = std::find(colors.begin(), colors.end(), color);
        if (entry == colors.end())
            entry = colors.insert(colors.end(), color);
        // \plain resets the character format, so bold or italic does not leak from the run before.
        // \fs counts half points, so 12 points give \fs24. Colours are numbered from 1, as entry 0
        // is the empty one.
        runs += "\\plain\\f" + std::to_string(font - fonts.begin()) + "\\fs" +
                std::to_string(2 * copiedPoints(item.format)) + "\\cf" +
                std::to_string(entry - colors.begin() + 1);
        if (item.format.bold)
            runs += "\\b";
        if (item.format.italic)
            runs += "\\i";
        // The space ends the last control word and is swallowed by the reader. Without it, the
        // character 5 after \cf1 would read as \cf15.
        runs += ' ';
        runs += rtfCharacter(item.codePoint);
        // The text-presentation selector after a character drawn as an emoji by default, as the
        // plain text and the HTML carry it.
        if (textPresentation(item.codePoint).endsWith(QChar(kTextPresentationSelector)))
            runs += "\\u65038?";
    }
    // The header comes after the loop because the font and colour tables are complete only then.
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
    for (std::size_t i = 0; i < fonts.size(); ++i)
        rtf += "{\\f" + std::to_string(i) + "\\fnil\\fcharset0 " +
               escapeRtfFontName(utf8(fonts[i])) + ";}";
    rtf += "}{\\colortbl;";
    for (const Rgb color : colors) {
        // Red sits in the high byte: 0xFF8000 gives \red255\green128\blue0.
        rtf += "\\red" + std::to_string((color >> 16) & 0xFF);
        rtf += "\\green" + std::to_string((color >> 8) & 0xFF);
        rtf += "\\blue" + std::to_string(color & 0xFF) + ";";
    }
    rtf += "}{" + runs + "}}";
    return rtf;
}

QString cssFamily(const QString& family)
{
    // The backslash goes first, for else the ones added before quotes would be doubled. It's
    // becomes 'It\'s'.
    QString quoted = family;
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString htmlSpan(char32_t codePoint, const SymbolFormat& format, const QStringList& fonts)
{
    QStringList families;
    for (const QString& font : fonts)
        families << cssFamily(font);
    // Left unquoted, since in quotes it would name a font and not the generic family.
    families << QStringLiteral("sans-serif");
    QString style = QStringLiteral("font-family: %1; font-size: %2pt; color: #%3")
                        .arg(families.join(QStringLiteral(", ")))
                        .arg(copiedPoints(format))
                        .arg(static_cast<uint>(format.color & 0xFFFFFF), 6, 16, QLatin1Char('0'));
    if (format.bold)
        style += QStringLiteral("; font-weight: bold");
    if (format.italic)
        style += QStringLiteral("; font-style: italic");
    QString characters;
    // A text presentation selector, where there is one, becomes a second reference after the
    // character's own.
    for (const char32_t character : textPresentation(codePoint).toUcs4())
        characters += QStringLiteral("&#x%1;").arg(QString::number(character, 16).toUpper());
    return QStringLiteral("<span style=\"") + style.toHtmlEscaped() + QStringLiteral("\">") +
           characters + QStringLiteral("</span>");
}

} // namespace

// The result has at least one name even for an empty glyphFamily, which composeUnicodeRunCopy
// relies on when it takes the front. Given "symbola", it returns symbola and then Segoe UI Symbol,
// as the comparison ignores case.
QStringList unicodeCopyFontList(const QString& glyphFamily)
{
    QStringList fonts;
    if (!glyphFamily.isEmpty())
        fonts << glyphFamily;
    for (const char* font : kUnicodeSymbolFonts) {
        const QString name = QString::fromLatin1(font);
        if (!fonts.contains(name, Qt::CaseInsensitive))
            fonts << name;
    }
    return fonts;
}

UnicodeCopy composeUnicodeCopy(char32_t codePoint, const SymbolFormat& format,
                               const QString& glyphFamily)
{
    return composeUnicodeRunCopy({UnicodeRunItem{codePoint, format, glyphFamily}});
}

UnicodeCopy composeUnicodeRunCopy(const std::vector<UnicodeRunItem>& items)
{
    UnicodeCopy copy;
    QString plain;
    QString spans;
    std::vector<QString> firstFonts;
    for (const UnicodeRunItem& item : items) {
        const QStringList fonts = unicodeCopyFontList(item.glyphFamily);
        plain += textPresentation(item.codePoint);
        spans += htmlSpan(item.codePoint, item.format, fonts);
        // Pushed once per item to stay in step with items, as composeRtf indexes both alike.
        firstFonts.push_back(fonts.front());
    }
    copy.plainText = utf8(plain);
    copy.html = utf8(QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>") + spans +
                     QStringLiteral("</body></html>"));
    copy.rtf = composeRtf(items, firstFonts);
    return copy;
}

UnicodeRun unicodeRunOf(const std::vector<FormattedSymbol>& run)
{
    UnicodeRun unicode;
    for (const FormattedSymbol& symbol : run) {
        const QString family = QString::fromStdString(symbol.format.fontName);
        // Whether the family is a symbol font is decided anew for each symbol, so a run may mix
        // fonts. Order is kept within both lists.
        const auto codePoint = unicodeEquivalent(family, symbol.code, isSymbolFamily(family));
        if (!codePoint) {
            unicode.lacking.push_back(symbol);
            continue;
        }
        unicode.items.push_back(
            UnicodeRunItem{*codePoint, symbol.format, familyCoveringCharacter(*codePoint)});
    }
    return unicode;
}

QString lackingEquivalentMessage(const std::vector<FormattedSymbol>& lacking)
{
    QStringList names;
    for (const FormattedSymbol& symbol : lacking) {
        const QString name = QString::fromStdString(symbol.format.fontName) + QLatin1Char(' ') +
                             QString::number(symbol.code);
        // The name is made of font and code only, so the same symbol in two sizes or colours is
        // listed once.
        if (!names.contains(name))
            names << name;
    }
    // Needed before names.last(), which must not be called on an empty list.
    if (names.isEmpty())
        return {};
    QString list = names.last();
    // The last name is joined with "and", the ones before it with commas: "A 1, B 2 and C 3".
    if (names.size() > 1)
        list = QStringList(names.mid(0, names.size() - 1)).join(QStringLiteral(", ")) +
               QStringLiteral(" and ") + names.last();
    return (names.size() == 1 ? QStringLiteral("%1 has no Unicode equivalent")
                              : QStringLiteral("%1 have no Unicode equivalent"))
        .arg(list);
}

void putUnicodeOnClipboard(const UnicodeCopy& copy)
{
    systemClipboard().replaceContent({
        {"text/rtf", copy.rtf},
        {"text/richtext", copy.rtf},
        {"application/rtf", copy.rtf},
        {"text/html", copy.html},
        {"text/plain", copy.plainText},
    });
}

} // namespace glyphwell
