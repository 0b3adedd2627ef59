#include "core/text/RtfWriter.h"

#include <QList>
#include <QString>
#include <cstdio>

#include "core/fonts/FontCatalogue.h"
#include "core/system/Clipboard.h"
#include "core/system/Windows1252.h"

namespace glyphwell {
namespace {

std::string hexEscape(unsigned code)
{
    char digits[8];
    std::snprintf(digits, sizeof digits, "\\'%02x", code & 0xFFu);
    return digits;
}

std::string unicodeEscape(char16_t unit)
{
    // RTF reads \u as a signed 16-bit number; the '?' is the fallback a reader without
    // Unicode shows and a reader with it skips.
    return "\\u" + std::to_string(static_cast<int>(static_cast<std::int16_t>(unit))) + "?";
}

void appendRun(std::string& rtf, const CharAttr& attr)
{
    rtf += "\\plain\\f" + std::to_string(attr.font);
    rtf += "\\fs" + std::to_string(2 * attr.points());
    rtf += "\\cf" + std::to_string(attr.foreground());
    if (attr.background() != 0)
        rtf += "\\cb" + std::to_string(attr.background());
    if (attr.bold())
        rtf += "\\b";
    if (attr.italic())
        rtf += "\\i";
    rtf += ' ';
}

// A symbol font whose codes its Unicode cmap maps as they are (URW's): readers draw each code
// from the font only when it comes as that character, not in the symbol character set.
bool codesAsCharacters(const SymbolDocument& document, std::size_t font)
{
    return document.IsSymbolFont(font) && font < document.Fonts().size() &&
           hasUnicodeSymbolCodes(document.Fonts()[font]);
}

void appendText(std::string& rtf, const SymbolDocument& document, const Paragraph& paragraph)
{
    if (paragraph.Text.empty())
        return;
    appendRun(rtf, paragraph.Attr);
    const bool asCharacters =
        paragraph.Attr.font >= 0 &&
        codesAsCharacters(document, static_cast<std::size_t>(paragraph.Attr.font));
    for (char c : paragraph.Text) {
        const auto code = static_cast<unsigned char>(c);
        rtf += asCharacters && code >= 128 ? unicodeEscape(code) : escapeRtfCharacter(code);
    }
}

const char* ruleWord(RuleKind kind)
{
    return kind == RuleKind::Hairline ? "\\brdrhair" : "\\brdrs\\brdrw0";
}

// Paragraph words for what differs from the defaults. In a document of one default paragraph
// none are written; where there are several, each starts from \pard so that nothing leaks from
// the paragraph before.
void appendParagraphWords(std::string& rtf, const Paragraph& paragraph, bool several)
{
    if (several || !paragraph.hasDefaultProperties())
        rtf += "\\pard";
    if (paragraph.Cell)
        rtf += "\\intbl";
    switch (paragraph.Alignment) {
    case ParagraphAlignment::Left:
        break;
    case ParagraphAlignment::Center:
        rtf += "\\qc";
        break;
    case ParagraphAlignment::Right:
        rtf += "\\qr";
        break;
    case ParagraphAlignment::Justify:
        rtf += "\\qj";
        break;
    }
    if (paragraph.Border.Top != RuleKind::None)
        rtf += std::string("\\brdrt") + ruleWord(paragraph.Border.Top);
    if (paragraph.Border.Bottom != RuleKind::None)
        rtf += std::string("\\brdrb") + ruleWord(paragraph.Border.Bottom);
}

void appendRow(std::string& rtf, const SymbolDocument& document, const DocumentBlock& block)
{
    const auto& paragraphs = document.Paragraphs();
    const long long textWidth = document.Layout().textWidth();
    rtf += "\\trowd";
    for (std::size_t i = block.First; i < block.First + block.Count; ++i) {
        const TableCell& cell = *paragraphs[i].Cell;
        const long long right = (cell.StartShare + cell.WidthShare) * textWidth / kTableShareTotal;
        rtf += "\\cellx" + std::to_string(right);
    }
    for (std::size_t i = block.First; i < block.First + block.Count; ++i) {
        rtf += '{';
        appendParagraphWords(rtf, paragraphs[i], true);
        appendText(rtf, document, paragraphs[i]);
        rtf += "\\cell}";
    }
    rtf += "\\row";
}

} // namespace

std::string escapeRtfCharacter(unsigned char code)
{
    if (code == '\\' || code == '{' || code == '}')
        return std::string{'\\', static_cast<char>(code)};
    if (code >= 32 && code <= 126)
        return std::string(1, static_cast<char>(code));
    // 127 and above, and the control characters, which as they stand would break the single
    // line or be dropped by a reader.
    return hexEscape(code);
}

std::string escapeRtfFontName(const std::string& utf8Name)
{
    std::string written;
    written.reserve(utf8Name.size());
    const QString name =
        QString::fromUtf8(utf8Name.data(), static_cast<qsizetype>(utf8Name.size()));
    for (const char32_t character : name.toUcs4()) {
        if (character == '\\' || character == '{' || character == '}') {
            written += '\\';
            written += static_cast<char>(character);
        } else if (character == ';') {
            // The entry's terminator; \; is no RTF escape.
            written += hexEscape(character);
        } else if (character >= 32 && character <= 126) {
            written += static_cast<char>(character);
        } else if (const int byte = unicodeToWindows1252(character); byte >= 0) {
            written += hexEscape(static_cast<unsigned>(byte));
        } else {
            // Split by hand: QString::fromUcs4 takes a U+FEFF at its start for a byte order
            // mark and drops it, which would lose that character from the name.
            if (QChar::requiresSurrogates(character)) {
                written += unicodeEscape(QChar::highSurrogate(character));
                written += unicodeEscape(QChar::lowSurrogate(character));
            } else {
                written += unicodeEscape(static_cast<char16_t>(character));
            }
        }
    }
    return written;
}

std::string writeRtf(const SymbolDocument& document)
{
    std::string rtf = "{\\rtf1\\ansi\\deff0\\deftab720";

    rtf += "{\\fonttbl";
    const auto& fonts = document.Fonts();
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        rtf += "{\\f" + std::to_string(i) + "\\fnil\\charset0";
        // \charset is no RTF word and readers skip it; without \fcharset2 they take a symbol
        // font's codes 128 to 159 through the document's code page (Wingdings 159 as "Y"
        // with diaeresis) instead of as the font's own glyphs.
        if (document.IsSymbolFont(i) && !codesAsCharacters(document, i))
            rtf += "\\fcharset2";
        rtf += ' ';
        rtf += escapeRtfFontName(fonts[i]);
        rtf += ";}";
    }
    rtf += '}';

    rtf += "{\\colortbl";
    for (const Rgb color : document.Colors()) {
        rtf += "\\red" + std::to_string((color >> 16) & 0xFF);
        rtf += "\\green" + std::to_string((color >> 8) & 0xFF);
        rtf += "\\blue" + std::to_string(color & 0xFF) + ";";
    }
    rtf += '}';

    const PageLayout& layout = document.Layout();
    rtf += "\\paperw" + std::to_string(layout.PaperWidth);
    rtf += "\\paperh" + std::to_string(layout.PaperHeight);
    rtf += "\\margl" + std::to_string(layout.MarginLeft);
    rtf += "\\margr" + std::to_string(layout.MarginRight);
    rtf += "\\margt" + std::to_string(layout.MarginTop);
    rtf += "\\margb" + std::to_string(layout.MarginBottom);

    const auto& paragraphs = document.Paragraphs();
    const bool several = paragraphs.size() > 1;
    const auto blocks = document.Blocks();
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const DocumentBlock& block = blocks[b];
        if (block.IsRow) {
            appendRow(rtf, document, block);
            continue;
        }
        const Paragraph& paragraph = paragraphs[block.First];
        rtf += '{';
        appendParagraphWords(rtf, paragraph, several);
        appendText(rtf, document, paragraph);
        rtf += '}';
        // The last paragraph ends with the document.
        if (b + 1 < blocks.size())
            rtf += "\\par";
    }

    rtf += "\r\n}";
    return rtf;
}

std::string writePlainText(const SymbolDocument& document)
{
    std::string text;
    const auto& paragraphs = document.Paragraphs();
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            text += "\r\n";
        text += paragraphs[i].Text;
    }
    text += '\0';
    return text;
}

void putOnClipboard(const SymbolDocument& document)
{
    const std::string rtf = writeRtf(document);
    std::string plain = writePlainText(document);
    plain.pop_back(); // the zero byte only ends a Windows text block
    const QByteArray utf8 = fromWindows1252(plain).toUtf8();
    systemClipboard().replaceContent({
        {"text/rtf", rtf},
        {"text/richtext", rtf},
        {"application/rtf", rtf},
        {"text/plain", std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()))},
    });
}

void putSymbolOnClipboard(const SymbolFormat& format, int code, bool symbolFont)
{
    SymbolDocument document;
    rebuildOneSymbolDocument(document, format, code, symbolFont);
    document.SelectAll();
    putOnClipboard(document);
}

} // namespace glyphwell
