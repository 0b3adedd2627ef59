#include "core/text/UnicodeCopy.h"

#include <QStringList>
#include <cstdint>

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
    CharAttr attr;
    attr.size = static_cast<std::uint8_t>(format.Size);
    return attr.points();
}

std::string rtfCharacter(char32_t codePoint)
{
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

std::string composeRtf(char32_t codePoint, const SymbolFormat& format, const QString& font)
{
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil\\fcharset0 ";
    rtf += escapeRtfFontName(utf8(font));
    rtf += ";}}{\\colortbl;";
    rtf += "\\red" + std::to_string((format.Color >> 16) & 0xFF);
    rtf += "\\green" + std::to_string((format.Color >> 8) & 0xFF);
    rtf += "\\blue" + std::to_string(format.Color & 0xFF) + ";}";
    rtf += "{\\plain\\f0\\fs" + std::to_string(2 * copiedPoints(format)) + "\\cf1";
    if (format.Bold)
        rtf += "\\b";
    if (format.Italic)
        rtf += "\\i";
    rtf += ' ';
    rtf += rtfCharacter(codePoint);
    // The text-presentation selector after a character drawn as an emoji by default, as the
    // plain text and the HTML carry it.
    if (textPresentation(codePoint).endsWith(QChar(kTextPresentationSelector)))
        rtf += "\\u65038?";
    rtf += "}}";
    return rtf;
}

QString cssFamily(const QString& family)
{
    QString quoted = family;
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

std::string composeHtml(char32_t codePoint, const SymbolFormat& format, const QStringList& fonts)
{
    QStringList families;
    for (const QString& font : fonts)
        families << cssFamily(font);
    families << QStringLiteral("sans-serif");
    QString style = QStringLiteral("font-family: %1; font-size: %2pt; color: #%3")
                        .arg(families.join(QStringLiteral(", ")))
                        .arg(copiedPoints(format))
                        .arg(static_cast<uint>(format.Color & 0xFFFFFF), 6, 16, QLatin1Char('0'));
    if (format.Bold)
        style += QStringLiteral("; font-weight: bold");
    if (format.Italic)
        style += QStringLiteral("; font-style: italic");
    QString characters;
    for (const char32_t character : textPresentation(codePoint).toUcs4())
        characters += QStringLiteral("&#x%1;").arg(QString::number(character, 16).toUpper());
    return utf8(QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><span style=\"") +
                style.toHtmlEscaped() + QStringLiteral("\">") + characters +
                QStringLiteral("</span></body></html>"));
}

} // namespace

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
    const QStringList fonts = unicodeCopyFontList(glyphFamily);
    UnicodeCopy copy;
    copy.plainText = utf8(textPresentation(codePoint));
    copy.html = composeHtml(codePoint, format, fonts);
    copy.rtf = composeRtf(codePoint, format, fonts.front());
    return copy;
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
