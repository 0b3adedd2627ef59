/*
 * Turns a symbol into the formats a drag carries, and the content of a drop back into symbols.
 * Going out, the symbol's own entry text comes first, then RTF built through a temporary
 * SymbolDocument, then HTML and plain text that depend on whether unicodeEquivalent finds a
 * character. Coming in, that entry text is preferred because it keeps the format; otherwise the
 * text is matched character by character against the current font.
 */
#include "core/text/SymbolTransfer.h"

#include "core/settings/RecentSymbols.h"
#include "core/symbols/UnicodeEquivalent.h"
#include "core/system/Windows1252.h"
#include "core/text/RtfWriter.h"
#include "core/text/SymbolDocument.h"
#include "core/text/UnicodeCopy.h"

namespace glyphwell {
namespace {

constexpr char32_t kTextPresentationSelector = 0xFE0E;
// A code is added to this base, so U+F041 stands for code 0x41, which is 65.
constexpr char32_t kPrivateUseBase = 0xF000;

std::string utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The character in its own font, for a receiver of HTML when it has no Unicode equivalent.
std::string symbolFontHtml(const FormattedSymbol& symbol)
{
    // Backslashes are doubled before quotes are escaped; the other way round, the backslash put
    // before a quote would itself be doubled and the quote would end the CSS string.
    QString family = QString::fromStdString(symbol.format.fontName);
    family.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    family.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    CharAttr size;
    size.size = static_cast<std::uint8_t>(symbol.format.size);
    // The colour is padded to six hex digits, so 0x0000FF is written as 0000ff.
    QString style = QStringLiteral("font-family: '%1'; font-size: %2pt; color: #%3")
                        .arg(family)
                        .arg(size.points())
                        .arg(symbol.format.color & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    if (symbol.format.bold)
        style += QStringLiteral("; font-weight: bold");
    if (symbol.format.italic)
        style += QStringLiteral("; font-style: italic");
    return utf8(QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><span style=\"") +
                style.toHtmlEscaped() +
                QStringLiteral("\">&#x%1;</span></body></html>")
                    .arg(QString::number(symbol.code, 16).toUpper()));
}

} // namespace

std::vector<ClipboardItem> symbolTransferItems(const FormattedSymbol& symbol, bool symbolFont,
                                               const QString& glyphFamily)
{
    SymbolDocument document;
    rebuildOneSymbolDocument(document, symbol.format, symbol.code, symbolFont);
    const std::string rtf = writeRtf(document);
    std::vector<ClipboardItem> items = {
        {kSymbolMimeType, recentEntryText(symbol)},
        {"text/rtf", rtf},
        {"text/richtext", rtf},
        {"application/rtf", rtf},
    };
    const QString family = QString::fromStdString(symbol.format.fontName);
    if (const auto codePoint = unicodeEquivalent(family, symbol.code, symbolFont)) {
        const UnicodeCopy unicode = composeUnicodeCopy(*codePoint, symbol.format, glyphFamily);
        // Only the HTML and plain text are taken from the copy; the RTF offered stays the one
        // written from the document above.
        items.push_back({"text/html", unicode.html});
        items.push_back({"text/plain", unicode.plainText});
    } else {
        items.push_back({"text/html", symbolFontHtml(symbol)});
        items.push_back({"text/plain", symbolRunPlainText({symbol})});
    }
    return items;
}

std::optional<int> codeOfCharacter(const QString& family, bool symbolFont, char32_t character)
{
    // Tested before the tables, so a private-use character gives its code whatever the family is.
    if (character >= kPrivateUseBase + kFirstCode && character <= kPrivateUseBase + kLastCode)
        return static_cast<int>(character - kPrivateUseBase);
    // Codes are tried upwards, so the lowest one wins where two share an equivalent. A code
    // without an equivalent yields an empty optional, which equals no character.
    for (int code = kFirstCode; code <= kLastCode; ++code) {
        if (unicodeEquivalent(family, code, symbolFont) == character)
            return code;
    }
    if (!symbolFont && !hasUnicodeTable(family)) {
        const int byte = unicodeToWindows1252(character);
        if (byte >= kFirstCode && byte <= kLastCode)
            return byte;
    }
    return std::nullopt;
}

std::vector<FormattedSymbol> symbolsOfDrop(const std::optional<std::string>& symbolEntry,
                                           const QString& text, const SymbolFormat& current,
                                           bool symbolFont)
{
    // A readable entry brings its own format, and text and current are then ignored; one that does
    // not parse falls through to the text.
    if (symbolEntry) {
        if (const auto symbol = parseRecentEntry(*symbolEntry))
            return {*symbol};
    }
    std::vector<FormattedSymbol> symbols;
    const QString family = QString::fromStdString(current.fontName);
    // UCS-4 joins surrogate pairs, so a character beyond the first plane is looked up once, not as
    // two halves.
    for (const char32_t character : text.toUcs4()) {
        if (character == kTextPresentationSelector)
            continue;
        if (const auto code = codeOfCharacter(family, symbolFont, character))
            symbols.push_back(FormattedSymbol{current, *code});
    }
    return symbols;
}

} // namespace glyphwell
