#include "core/text/RtfWriter.h"

#include <QList>
#include <QString>
#include <cstdio>
#include <optional>

#include "core/fonts/FontCatalogue.h"
#include "core/system/Clipboard.h"
#include "core/system/Utf8Cut.h"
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

// The formatting words that begin a run, and the one space that ends them.
struct RunWords
{
    std::size_t font = 0;
    int points = kDefaultCharPoints;
    std::size_t foreground = 0;
    std::size_t background = 0; // 0: none
    bool bold = false;
    bool italic = false;

    bool operator==(const RunWords& other) const
    {
        return font == other.font && points == other.points && foreground == other.foreground &&
               background == other.background && bold == other.bold && italic == other.italic;
    }
};

void appendRunWords(std::string& rtf, const RunWords& words)
{
    rtf += "\\plain\\f" + std::to_string(words.font);
    rtf += "\\fs" + std::to_string(2 * words.points);
    rtf += "\\cf" + std::to_string(words.foreground);
    if (words.background != 0)
        rtf += "\\cb" + std::to_string(words.background);
    if (words.bold)
        rtf += "\\b";
    if (words.italic)
        rtf += "\\i";
    rtf += ' ';
}

void appendRun(std::string& rtf, const CharAttr& attr)
{
    appendRunWords(
        rtf, RunWords{attr.font, attr.points(), static_cast<std::size_t>(attr.foreground()),
                      static_cast<std::size_t>(attr.background()), attr.bold(), attr.italic()});
}

void appendFontTable(std::string& rtf, const std::vector<std::string>& fonts,
                     const std::vector<bool>& symbolFonts)
{
    rtf += "{\\fonttbl";
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        rtf += "{\\f" + std::to_string(i) + "\\fnil\\charset0";
        // \charset is no RTF word and readers skip it; without \fcharset2 they take a symbol
        // font's codes 128 to 159 through the document's code page (Wingdings 159 as "Y"
        // with diaeresis) instead of as the font's own glyphs.
        if (i < symbolFonts.size() && symbolFonts[i])
            rtf += "\\fcharset2";
        rtf += ' ';
        rtf += escapeRtfFontName(fonts[i]);
        rtf += ";}";
    }
    rtf += '}';
}

template <class Colors> void appendColorTable(std::string& rtf, const Colors& colors)
{
    rtf += "{\\colortbl";
    for (const Rgb color : colors) {
        rtf += "\\red" + std::to_string((color >> 16) & 0xFF);
        rtf += "\\green" + std::to_string((color >> 8) & 0xFF);
        rtf += "\\blue" + std::to_string(color & 0xFF) + ";";
    }
    rtf += '}';
}

void appendPageLayout(std::string& rtf, const PageLayout& layout)
{
    rtf += "\\paperw" + std::to_string(layout.PaperWidth);
    rtf += "\\paperh" + std::to_string(layout.PaperHeight);
    rtf += "\\margl" + std::to_string(layout.MarginLeft);
    rtf += "\\margr" + std::to_string(layout.MarginRight);
    rtf += "\\margt" + std::to_string(layout.MarginTop);
    rtf += "\\margb" + std::to_string(layout.MarginBottom);
}

const char kRtfHeader[] = "{\\rtf1\\ansi\\deff0\\deftab720";

// A symbol font whose codes its Unicode cmap maps as they are (URW's): readers draw each code
// from the font only when it comes as that character, not in the symbol character set.
bool codesAsCharacters(const SymbolDocument& document, std::size_t font)
{
    return document.isSymbolFontEntry(font) && font < document.fonts().size() &&
           hasUnicodeSymbolCodes(document.fonts()[font]);
}

// A code of a font as the body writes it.
std::string bodyCharacter(unsigned char code, bool asCharacters)
{
    return asCharacters && code >= 128 ? unicodeEscape(code) : escapeRtfCharacter(code);
}

void appendText(std::string& rtf, const SymbolDocument& document, const Paragraph& paragraph)
{
    if (paragraph.text.empty())
        return;
    appendRun(rtf, paragraph.attr);
    const bool asCharacters = codesAsCharacters(document, paragraph.attr.font);
    for (char c : paragraph.text)
        rtf += bodyCharacter(static_cast<unsigned char>(c), asCharacters);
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
    if (paragraph.cell)
        rtf += "\\intbl";
    switch (paragraph.alignment) {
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
    if (paragraph.border.top != RuleKind::None)
        rtf += std::string("\\brdrt") + ruleWord(paragraph.border.top);
    if (paragraph.border.bottom != RuleKind::None)
        rtf += std::string("\\brdrb") + ruleWord(paragraph.border.bottom);
}

void appendRow(std::string& rtf, const SymbolDocument& document, const DocumentBlock& block)
{
    const auto& paragraphs = document.paragraphs();
    const long long textWidth = document.layout().textWidth();
    rtf += "\\trowd";
    for (std::size_t i = block.first; i < block.first + block.count; ++i) {
        const TableCell& cell = *paragraphs[i].cell;
        const long long right = (cell.startShare + cell.widthShare) * textWidth / kTableShareTotal;
        rtf += "\\cellx" + std::to_string(right);
    }
    for (std::size_t i = block.first; i < block.first + block.count; ++i) {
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
    std::string rtf = kRtfHeader;
    const auto& fonts = document.fonts();
    std::vector<bool> symbolFonts;
    for (std::size_t i = 0; i < fonts.size(); ++i)
        symbolFonts.push_back(document.isSymbolFontEntry(i) && !codesAsCharacters(document, i));
    appendFontTable(rtf, fonts, symbolFonts);
    appendColorTable(rtf, document.colors());
    appendPageLayout(rtf, document.layout());

    const auto& paragraphs = document.paragraphs();
    const bool several = paragraphs.size() > 1;
    const auto blocks = document.blocks();
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const DocumentBlock& block = blocks[b];
        if (block.isRow) {
            appendRow(rtf, document, block);
            continue;
        }
        const Paragraph& paragraph = paragraphs[block.first];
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
    const auto& paragraphs = document.paragraphs();
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            text += "\r\n";
        text += paragraphs[i].text;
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
    document.selectAll();
    putOnClipboard(document);
}

} // namespace glyphwell

namespace glyphwell {
namespace {

// The tables of a run: "Arial" first, as in the one-symbol document, then each font of the run
// once; the default colours with entry 0 the first symbol's colour, then each other colour.
struct RunTables
{
    std::vector<std::string> fonts{"Arial"};
    std::vector<bool> symbolCharacterSets{false}; // named \fcharset2
    std::vector<bool> codesAsCharacters{false};   // codes above 127 written as characters
    std::vector<Rgb> colors;

    std::size_t fontIndex(const std::string& name, const SymbolFontTest& isSymbolFont)
    {
        const std::string stored = firstUtf8Characters(name, kFontTableNameLimit);
        for (std::size_t i = 0; i < fonts.size(); ++i) {
            if (sameFontName(fonts[i], stored))
                return i;
        }
        fonts.push_back(stored);
        // As the one-symbol document names them.
        const bool symbol = isSymbolFont && isSymbolFont(name);
        const bool asCharacters = symbol && hasUnicodeSymbolCodes(stored);
        symbolCharacterSets.push_back(symbol && !asCharacters);
        codesAsCharacters.push_back(asCharacters);
        return fonts.size() - 1;
    }

    std::size_t colorIndex(Rgb color)
    {
        color &= 0xFFFFFF;
        if (colors.empty()) {
            const auto& defaults = SymbolDocument::defaultColors();
            colors.assign(defaults.begin(), defaults.end());
            colors[0] = color;
            return 0;
        }
        if (colors[0] == color)
            return 0;
        for (std::size_t i = kColorTableSize; i < colors.size(); ++i) {
            if (colors[i] == color)
                return i;
        }
        colors.push_back(color);
        return colors.size() - 1;
    }
};

// The size as the one-symbol document keeps it: its low 8 bits, 0 for the default.
int runPoints(int size)
{
    CharAttr attr;
    attr.size = static_cast<std::uint8_t>(static_cast<unsigned>(size) & 0xFFu);
    return attr.points();
}

} // namespace

std::string writeSymbolRunRtf(const std::vector<FormattedSymbol>& run,
                              const SymbolFontTest& isSymbolFont)
{
    RunTables tables;
    std::string body;
    std::optional<RunWords> current;
    for (const FormattedSymbol& symbol : run) {
        const RunWords words{tables.fontIndex(symbol.format.fontName, isSymbolFont),
                             runPoints(symbol.format.size),
                             tables.colorIndex(symbol.format.color),
                             0,
                             symbol.format.bold,
                             symbol.format.italic};
        // Symbols of one format share their run's words.
        if (!current || !(*current == words))
            appendRunWords(body, words);
        current = words;
        body += bodyCharacter(static_cast<unsigned char>(symbol.code),
                              tables.codesAsCharacters[words.font]);
    }
    if (tables.colors.empty())
        tables.colorIndex(0);

    std::string rtf = kRtfHeader;
    appendFontTable(rtf, tables.fonts, tables.symbolCharacterSets);
    appendColorTable(rtf, tables.colors);
    appendPageLayout(rtf, PageLayout{});
    rtf += '{' + body + "}\r\n}";
    return rtf;
}

std::string symbolRunPlainText(const std::vector<FormattedSymbol>& run)
{
    std::string bytes;
    for (const FormattedSymbol& symbol : run)
        bytes += static_cast<char>(symbol.code);
    const QByteArray utf8 = fromWindows1252(bytes).toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

void putSymbolRunOnClipboard(const std::vector<FormattedSymbol>& run,
                             const SymbolFontTest& isSymbolFont)
{
    const std::string rtf = writeSymbolRunRtf(run, isSymbolFont);
    systemClipboard().replaceContent({
        {"text/rtf", rtf},
        {"text/richtext", rtf},
        {"application/rtf", rtf},
        {"text/plain", symbolRunPlainText(run)},
    });
}

} // namespace glyphwell
