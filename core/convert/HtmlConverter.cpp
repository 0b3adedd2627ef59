// HTML: text whose element (or an ancestor) names a symbol font first, in a style attribute's
// font-family or a <font face>. Parsed by gumbo, which gives every node's place in the bytes.
#include <QStringDecoder>
#include <algorithm>
#include <gumbo.h>
#include <memory>
#include <vector>

#include "core/convert/InvalidDocument.h"
#include "core/convert/SymbolTextConverter.h"
#include "core/convert/TextConverters.h"
#include "core/system/Windows1252.h"

namespace glyphwell {
namespace {

// Parses the document, finds the text set in a symbol font and rewrites just those byte ranges, so
// the markup around them keeps its bytes. HtmlWalker goes down the parse tree with the font family
// in force and collects an Edit, a half-open byte range with its new HTML, for a text node in
// which something was converted. convertHtmlDocument sorts the edits by position and applyEdits
// splices them in. Offsets count in the UTF-8 text given to the parser, which need not be the
// bytes the caller passed.
struct Edit
{
    std::size_t start;
    std::size_t end;
    std::string text;
};

// The font-family a style attribute sets, empty when it sets none.
QString styleFamily(const QString& style)
{
    QString family;
    for (const QString& declaration : style.split(QLatin1Char(';'))) {
        const qsizetype colon = declaration.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        // The loop goes on after a match, so the last font-family declaration wins:
        // "font-family:A;font-family:B" gives B.
        if (declaration.left(colon).trimmed().compare(QLatin1String("font-family"),
                                                      Qt::CaseInsensitive) == 0)
            family =
                firstFontFamily(declaration.mid(colon + 1).remove(QLatin1String("!important")));
    }
    return family;
}

// The style attribute is asked first and overrides face. An empty result means that the element
// sets no font, and its text keeps the inherited one.
QString elementFamily(const GumboElement& element)
{
    if (const GumboAttribute* style = gumbo_get_attribute(&element.attributes, "style")) {
        const QString family = styleFamily(QString::fromUtf8(style->value));
        if (!family.isEmpty())
            return family;
    }
    if (element.tag == GUMBO_TAG_FONT)
        if (const GumboAttribute* face = gumbo_get_attribute(&element.attributes, "face"))
            return firstFontFamily(QString::fromUtf8(face->value));
    return {};
}

// Characters as ASCII, so that they stand in a document of any encoding.
std::string asciiText(const QString& text)
{
    std::string html;
    // Going through UCS-4 joins a surrogate pair into one character, so U+1F600 becomes the single
    // reference &#x1F600; and not two halves.
    for (const char32_t c : text.toUcs4()) {
        if (c == '&')
            html += "&amp;";
        else if (c == '<')
            html += "&lt;";
        else if (c == '>')
            html += "&gt;";
        else if (c < 0x80)
            html += static_cast<char>(c);
        else
            html += "&#x" + QString::number(c, 16).toUpper().toStdString() + ';';
    }
    return html;
}

// The name becomes a single-quoted CSS string inside a double-quoted attribute, so it is escaped
// for both: a double quote or ampersand as an HTML entity, a single quote or backslash with a CSS
// backslash.
std::string quotedFamily(const QString& family)
{
    std::string escaped;
    for (const char c : family.toUtf8().toStdString()) {
        if (c == '"')
            escaped += "&quot;";
        else if (c == '&')
            escaped += "&amp;";
        else if (c == '\'' || c == '\\')
            escaped += std::string("\\") + c;
        else
            escaped += c;
    }
    return "'" + escaped + "'";
}

class HtmlWalker
{
public:
    HtmlWalker(SymbolTextConverter& converter) : converter_(converter) {}

    void walk(const GumboNode* node, const QString& family)
    {
        if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_CDATA) {
            text(node->v.text, family);
            return;
        }
        if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_DOCUMENT &&
            node->type != GUMBO_NODE_TEMPLATE)
            return;
        // Each call has its own copy, so a font set by this element reaches its descendants but
        // not its siblings.
        QString inner = family;
        const GumboVector* children = &node->v.document.children;
        if (node->type != GUMBO_NODE_DOCUMENT) {
            const GumboElement& element = node->v.element;
            // The contents of these elements are code; a span put into them would break it.
            if (element.tag == GUMBO_TAG_SCRIPT || element.tag == GUMBO_TAG_STYLE)
                return;
            if (element.tag == GUMBO_TAG_P || element.tag == GUMBO_TAG_LI ||
                element.tag == GUMBO_TAG_DIV || element.tag == GUMBO_TAG_TD)
                ++paragraph_;
            const QString own = elementFamily(element);
            if (!own.isEmpty())
                inner = own;
            children = &element.children;
        }
        for (unsigned i = 0; i < children->length; ++i)
            walk(static_cast<const GumboNode*>(children->data[i]), inner);
    }

    std::vector<Edit>& edits() { return edits_; }

private:
    void text(const GumboText& node, const QString& family)
    {
        if (family.isEmpty() || node.original_text.length == 0 || !converter_.isSymbolFont(family))
            return;
        const std::vector<TextPiece> pieces =
            converter_.convert(family, QString::fromUtf8(node.text),
                               {QStringLiteral("body"), std::max(paragraph_, 1)});
        bool converted = false;
        std::string html;
        for (const TextPiece& piece : pieces) {
            if (!piece.converted()) {
                // The edit replaces the whole node and node.text has its entities decoded, so
                // pieces left as they are must be escaped again too.
                html += asciiText(piece.text);
                continue;
            }
            converted = true;
            html += "<span style=\"font-family:" + quotedFamily(piece.font) + "\">" +
                    asciiText(piece.text) + "</span>";
        }
        // A node with nothing converted gets no edit and keeps its source bytes, entities
        // included.
        if (converted)
            edits_.push_back(
                {node.start_pos.offset, node.start_pos.offset + node.original_text.length, html});
    }

    SymbolTextConverter& converter_;
    std::vector<Edit> edits_;
    int paragraph_ = 0;
};

struct GumboDeleter
{
    void operator()(GumboOutput* output) const
    {
        // The options must be those of the parse, because they carry the functions that allocated
        // the tree.
        gumbo_destroy_output(&kGumboDefaultOptions, output);
    }
};

std::string applyEdits(const std::string& bytes, const std::vector<Edit>& edits)
{
    std::string result;
    std::size_t at = 0;
    for (const Edit& edit : edits) {
        // Needs edits sorted by start. One that begins inside the range already replaced is
        // dropped: after 5 to 8, an edit at 7 is skipped and one at 8 is taken.
        if (edit.start < at || edit.end > bytes.size())
            continue;
        result.append(bytes, at, edit.start - at);
        result += edit.text;
        at = edit.end;
    }
    result.append(bytes, at, std::string::npos);
    return result;
}

} // namespace

std::string convertHtmlDocument(std::string_view bytes, SymbolTextConverter& converter)
{
    // gumbo reads UTF-8; a document in the Windows code page is read and written back through it.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // The decoder's result converts lazily: it must be taken for the error to be known.
    const QString decoded =
        utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    const bool windows1252 = utf8.hasError();
    // For a Windows-1252 document this is longer than bytes: an é is one byte there and two here.
    // It must outlive output, whose nodes point into it.
    const std::string text = windows1252
                                 ? fromWindows1252(std::string(bytes)).toUtf8().toStdString()
                                 : std::string(bytes);
    std::unique_ptr<GumboOutput, GumboDeleter> output(
        gumbo_parse_with_options(&kGumboDefaultOptions, text.data(), text.size()));
    if (!output)
        throw InvalidDocument("it cannot be parsed");
    HtmlWalker walker(converter);
    walker.walk(output->document, {});
    if (walker.edits().empty())
        return std::string(bytes);
    // The parser may move misplaced content in its tree; the edits go in the bytes' order.
    std::stable_sort(walker.edits().begin(), walker.edits().end(),
                     [](const Edit& a, const Edit& b) { return a.start < b.start; });
    const std::string converted = applyEdits(text, walker.edits());
    // Converted characters were written as ASCII references, so they survive the way back to the
    // code page.
    return windows1252 ? toWindows1252(QString::fromUtf8(converted)) : converted;
}

} // namespace glyphwell
