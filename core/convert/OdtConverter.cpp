// OpenDocument text: content.xml and styles.xml, fonts through their styles' text properties
// and the font faces those name.
#include <QHash>
#include <QSet>
#include <algorithm>
#include <vector>

#include "core/convert/InvalidDocument.h"
#include "core/convert/PackageConverters.h"
#include "core/convert/SymbolTextConverter.h"
#include "core/convert/XmlPart.h"
#include "core/convert/ZipPackage.h"

namespace glyphwell {
namespace {

// Walks styles.xml and then content.xml as token streams, noting fonts of styles and faces on the
// way and converting text whose style leads to a symbol font. The two walks share an OdtStyles,
// which the first fills and the second reads to follow a style to its parents. Converted
// characters go into spans with new automatic styles, one for each replacement font, and these are
// defined once the part has been walked. A list bullet has no room for a span, so its own tags are
// rewritten instead. Changes are made as replacements at token positions in the part's text, and a
// part goes back into the package when something in it changed.
const QString kOffice = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString kStyle = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString kText = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString kFo = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
const QString kSvg = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0");
const QByteArray kTextMimeType = "application/vnd.oasis.opendocument.text";

// A missing attribute and an empty one both give an empty string, so callers treat them alike.
QString attribute(const QXmlStreamReader& reader, const QString& ns, const char* name)
{
    return reader.attributes().value(ns, QLatin1String(name)).toString();
}

// A style's text font: the face it names (by its name in the font-face declarations) or the
// family it names directly.
struct StyleFont
{
    QString faceName;
    QString family;
    bool set() const { return !faceName.isEmpty() || !family.isEmpty(); }

    // Both ways of naming a font are kept here; which of them counts is decided later in
    // resolve(), where the face name comes first.
    static StyleFont fromTextProperties(const QXmlStreamReader& reader)
    {
        return {attribute(reader, kStyle, "font-name"),
                firstFontFamily(attribute(reader, kFo, "font-family"))};
    }
};

// Entered with an empty font when the style's start tag is read; textProperties() fills the font
// in if the style names one. A style without a font thus still leads on to its parent.
struct OdtStyle
{
    QString parent;
    StyleFont font;
};

struct FontFace
{
    QString family;
    // Set for a face declared with the charset x-symbol; such a face counts as a symbol font even
    // if the converter does not know its name.
    bool symbolCharset = false;
};

// What both files share: the common styles and the font faces of styles.xml.
struct OdtStyles
{
    // Empty while styles.xml itself is walked, since that walker looks in its own faces_ first;
    // convertOdtPackage copies them here for content.xml.
    QHash<QString, FontFace> faces;
    QHash<QString, OdtStyle> common; // by family and name: "paragraph/Standard"
    StyleFont defaultParagraphFont;
};

// Whether a namespace prefix may start the names of elements written with it. The stream reader
// lets through a declaration's prefix that it would refuse in an element's name, so a prefix of
// the document is used only when it is a plain XML name; for any other the inserted element
// declares one of its own.
bool isPlainXmlName(QStringView name)
{
    if (name.isEmpty() || !(name.front().isLetter() || name.front() == QLatin1Char('_')))
        return false;
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_') ||
               c == QLatin1Char('-') || c == QLatin1Char('.');
    });
}

// Style names are unique within a family only, so the family is part of the key: "text/T1" and
// "paragraph/T1" are two styles.
QString styleKey(const QString& family, const QString& name)
{
    return family + QLatin1Char('/') + name;
}

// Where the new automatic styles go. With wrap false they are inserted at the given place; with
// wrap true the range from at to replaceEnd gives way to a whole container holding them. A
// negative at means that no place has been found.
struct Insertion
{
    qsizetype at = -1;
    bool wrap = false; // the container itself is missing, or is an empty element to rewrite
    qsizetype replaceEnd = -1;
};

class OdtPartWalker
{
public:
    OdtPartWalker(XmlPart& part, OdtStyles& shared, SymbolTextConverter& converter, bool stylesFile)
        : part_(part), shared_(shared), converter_(converter), stylesFile_(stylesFile)
    {
    }

    void walk()
    {
        part_.walk([this](QXmlStreamReader::TokenType type) {
            if (type == QXmlStreamReader::StartElement)
                startElement();
            else if (type == QXmlStreamReader::EndElement)
                endElement();
            else if (type == QXmlStreamReader::Characters && !part_.reader().isWhitespace())
                characters();
        });
        // Must follow the walk: the styles needed are known only when all the text has been seen,
        // though their place in the file comes before it.
        addSpanStyles();
    }

private:
    // One entry is pushed for every start tag, also for elements of no interest, so that the pop
    // in endElement() always removes the matching one.
    struct Open
    {
        QString family; // the style family its text:style-name is of; empty for none
        QString style;
        bool holdsText = false; // text may stand in it beside a span
        QString prefix;         // the text namespace's, as the element has it
    };

    // The prefix the root gives this namespace, or the fallback. An element written with a
    // fallback has to carry the matching output of declarations(), called with the same fallback,
    // or the prefix stays unbound.
    QString prefix(const QString& ns, const char* fallback) const
    {
        const auto found = prefixes_.constFind(ns);
        return found == prefixes_.constEnd() ? QString::fromLatin1(fallback) : found.value();
    }

    // Declarations for the namespaces of an inserted element that the document's root does not
    // declare, to be put on the element itself.
    QString
    declarations(std::initializer_list<std::pair<const QString*, const char*>> namespaces) const
    {
        QString text;
        for (const auto& [ns, fallback] : namespaces)
            if (!prefixes_.contains(*ns))
                text += QStringLiteral(" xmlns:") + QLatin1String(fallback) +
                        QStringLiteral("=\"") + *ns + QLatin1Char('"');
        return text;
    }

    void startElement()
    {
        const QXmlStreamReader& reader = part_.reader();
        // Only the root's declarations are collected, because they hold everywhere in the part;
        // one made further down would not be in force where the styles are inserted. If the root
        // binds two prefixes to a namespace, the first is kept. The default namespace has an empty
        // prefix, which isPlainXmlName() refuses.
        if (elements_.empty()) {
            for (const QXmlStreamNamespaceDeclaration& declaration : reader.namespaceDeclarations())
                if (isPlainXmlName(declaration.prefix()) &&
                    !prefixes_.contains(declaration.namespaceUri().toString()))
                    prefixes_.insert(declaration.namespaceUri().toString(),
                                     declaration.prefix().toString());
        }
        const QString ns = reader.namespaceUri().toString();
        const QStringView name = reader.name();
        Open open;
        if (ns == kText && (name == QLatin1String("p") || name == QLatin1String("h"))) {
            ++paragraph_;
            open = {QStringLiteral("paragraph"), attribute(reader, kText, "style-name"), true, {}};
        } else if (ns == kText && (name == QLatin1String("span") || name == QLatin1String("a"))) {
            open = {QStringLiteral("text"), attribute(reader, kText, "style-name"), true, {}};
        }
        if (open.holdsText) {
            open.prefix = reader.prefix().toString();
        } else if (ns == kStyle && name == QLatin1String("font-face")) {
            FontFace face{firstFontFamily(attribute(reader, kSvg, "font-family")),
                          attribute(reader, kStyle, "font-charset") == QLatin1String("x-symbol")};
            // A face without svg:font-family is taken to be named after its family.
            if (face.family.isEmpty())
                face.family = attribute(reader, kStyle, "name");
            faces_.insert(attribute(reader, kStyle, "name"), face);
        } else if (ns == kStyle &&
                   (name == QLatin1String("style") || name == QLatin1String("default-style"))) {
            styleName_ =
                name == QLatin1String("style") ? attribute(reader, kStyle, "name") : QString();
            styleFamily_ = attribute(reader, kStyle, "family");
            styleParent_ = attribute(reader, kStyle, "parent-style-name");
            defaultStyle_ = name == QLatin1String("default-style");
            inStyle_ = true;
            // A default style has no name to be looked up by, so it is not entered here;
            // textProperties() keeps its font apart.
            if (!defaultStyle_)
                styleSet()->insert(styleKey(styleFamily_, styleName_), {styleParent_, {}});
        } else if (ns == kStyle && name == QLatin1String("text-properties")) {
            textProperties();
        } else if (ns == kText && name == QLatin1String("list-level-style-bullet")) {
            // The bullet's tag and position are only noted here. Its font stands in a child
            // element still to come, so the decision waits for endBullet().
            bullet_ = Bullet{};
            bullet_.active = true;
            bullet_.tag = StartTag::fromReader(reader, selfClosed());
            bullet_.start = part_.tokenStart();
            bullet_.end = part_.tokenEnd();
        } else if (ns == kOffice) {
            officeElement(name);
        }
        elements_.push_back(open);
    }

    // The reader reports an empty element as a start and an end, like any other, so the source
    // text is asked whether the tag ends in a slash and a bracket. The length test keeps the start
    // of the slice from going below zero.
    bool selfClosed() const
    {
        return part_.tokenEnd() >= 2 &&
               part_.text().mid(part_.tokenEnd() - 2, 2) == QLatin1String("/>");
    }

    // Styles inside automatic-styles belong to this part alone; those outside it are common
    // styles, which both parts can refer to.
    QHash<QString, OdtStyle>* styleSet()
    {
        return automatic_ ? &automaticStyles_ : &shared_.common;
    }

    void officeElement(QStringView name)
    {
        if (name == QLatin1String("automatic-styles")) {
            automatic_ = true;
            // An empty container has no inside to insert into, so the whole tag is marked to be
            // replaced by an opened one.
            if (selfClosed())
                styles_ = {part_.tokenStart(), true, part_.tokenEnd()};
        } else if ((!stylesFile_ && name == QLatin1String("body")) ||
                   (stylesFile_ && name == QLatin1String("master-styles"))) {
            // No automatic-styles came before this element, which must follow it in the file. The
            // start and end of the range are the same, so a new container is put in front and
            // nothing is removed.
            if (styles_.at < 0)
                styles_ = {part_.tokenStart(), true, part_.tokenStart()};
        }
    }

    void textProperties()
    {
        const QXmlStreamReader& reader = part_.reader();
        const StyleFont font = StyleFont::fromTextProperties(reader);
        // Tested first because these properties belong to the bullet; they must not become the
        // font of a style that surrounds the list level.
        if (bullet_.active) {
            bullet_.font = font;
            bullet_.properties = StartTag::fromReader(reader, selfClosed());
            bullet_.propertiesStart = part_.tokenStart();
            bullet_.propertiesEnd = part_.tokenEnd();
            return;
        }
        // Properties that set only size or colour, say, leave the style's font empty, so that the
        // search in familyOf() goes on to the parent.
        if (!inStyle_ || !font.set())
            return;
        if (defaultStyle_) {
            if (styleFamily_ == QLatin1String("paragraph"))
                shared_.defaultParagraphFont = font;
            return;
        }
        (*styleSet())[styleKey(styleFamily_, styleName_)].font = font;
    }

    void endElement()
    {
        const QXmlStreamReader& reader = part_.reader();
        const QString ns = reader.namespaceUri().toString();
        const QStringView name = reader.name();
        if (ns == kOffice && name == QLatin1String("automatic-styles")) {
            automatic_ = false;
            // The place is just before the container's end tag, after the styles already there.
            // For an empty container it was set at the start tag and must not be overwritten, as
            // there is no end tag to stand before.
            if (styles_.at < 0)
                styles_ = {part_.tokenStart(), false, -1};
        } else if (ns == kStyle &&
                   (name == QLatin1String("style") || name == QLatin1String("default-style"))) {
            inStyle_ = false;
        } else if (ns == kStyle && name == QLatin1String("text-properties") && bullet_.active) {
            bullet_.propertiesEnd = part_.tokenEnd();
        } else if (ns == kText && name == QLatin1String("list-level-style-bullet")) {
            endBullet();
        }
        elements_.pop_back();
    }

    // The family a style gives its text, through the styles it is based on; empty when none of
    // them names one.
    std::pair<QString, bool> familyOf(const QString& family, const QString& name) const
    {
        QSet<QString> seen;
        // The set of names seen stops the walk when styles name each other as parents in a circle;
        // the result is then empty, as for a chain that ends without a font.
        for (QString style = name; !style.isEmpty() && !seen.contains(style);) {
            seen.insert(style);
            const QString key = styleKey(family, style);
            const auto own = automaticStyles_.constFind(key);
            // The part's automatic styles are searched before the common ones at every step, so an
            // automatic style hides a common one of the same family and name.
            const OdtStyle* found = own != automaticStyles_.constEnd() ? &own.value() : nullptr;
            if (!found) {
                const auto common = shared_.common.constFind(key);
                if (common == shared_.common.constEnd())
                    break;
                found = &common.value();
            }
            if (found->font.set())
                return resolve(found->font);
            style = found->parent;
        }
        return {};
    }

    // Gives the family and whether its face declares the symbol charset. The part's own face
    // declarations come before those of styles.xml. A face name declared in neither is used as the
    // family itself, and with no face name the directly named family is taken.
    std::pair<QString, bool> resolve(const StyleFont& font) const
    {
        if (!font.faceName.isEmpty()) {
            const auto face = faces_.constFind(font.faceName);
            if (face != faces_.constEnd())
                return {face->family, face->symbolCharset};
            const auto shared = shared_.faces.constFind(font.faceName);
            if (shared != shared_.faces.constEnd())
                return {shared->family, shared->symbolCharset};
            return {font.faceName, false};
        }
        return {font.family, false};
    }

    // The font of text at the current place: the innermost element whose style names one.
    std::pair<QString, bool> currentFamily() const
    {
        // Goes outwards from the current element. In a paragraph with style P1 and a span with
        // style T1, T1 and its parents are tried first, then P1 and its parents, and last the
        // default paragraph font. Elements that carry no text style are passed over.
        for (auto open = elements_.rbegin(); open != elements_.rend(); ++open) {
            if (open->family.isEmpty())
                continue;
            const auto found = familyOf(open->family, open->style);
            if (!found.first.isEmpty())
                return found;
        }
        return resolve(shared_.defaultParagraphFont);
    }

    bool isSymbol(const std::pair<QString, bool>& family)
    {
        // The converter is asked before the charset is looked at, so it is given the name of every
        // font that text uses, also where x-symbol alone would settle the matter.
        const bool symbol = converter_.isSymbolFont(family.first);
        return symbol || (family.second && !family.first.isEmpty());
    }

    void characters()
    {
        // Text counts only directly inside a paragraph, heading, span or link. In other elements a
        // span might not be allowed, so their text is left alone.
        if (elements_.empty() || !elements_.back().holdsText)
            return;
        const auto family = currentFamily();
        if (!isSymbol(family))
            return;
        const std::vector<TextPiece> pieces = converter_.convert(
            family.first, part_.reader().text().toString(), {part_.name(), paragraph_});
        bool converted = false;
        QString replacement;
        const QString& textPrefix = elements_.back().prefix;
        // The span is written in the way of the element around it: inside text:p it is text:span,
        // and where the text namespace is the default one and the element is plain p, it is plain
        // span.
        const QString span =
            textPrefix.isEmpty() ? QStringLiteral("span") : textPrefix + QStringLiteral(":span");
        const QString styleName = textPrefix.isEmpty() ? QStringLiteral("style-name")
                                                       : textPrefix + QStringLiteral(":style-name");
        for (const TextPiece& piece : pieces) {
            if (!piece.converted()) {
                // The token is replaced as a whole, so text that stays has to be escaped again.
                replacement += xmlEscapedText(piece.text);
                continue;
            }
            converted = true;
            replacement += QLatin1Char('<') + span + QLatin1Char(' ') + prefix(kText, "text") +
                           QStringLiteral(":style-name=\"") +
                           xmlEscapedAttribute(spanStyle(piece.font)) + QStringLiteral("\">") +
                           xmlEscapedText(piece.text) + QStringLiteral("</") + span +
                           QLatin1Char('>');
        }
        if (converted)
            part_.replace(part_.tokenStart(), part_.tokenEnd(), replacement);
    }

    // Text converted to the same font shares one style; the first use of a font gives it a name
    // and a place in spanStyleOrder_.
    QString spanStyle(const QString& font)
    {
        const auto known = spanStyles_.constFind(font);
        if (known != spanStyles_.constEnd())
            return known.value();
        QString name;
        for (int number = spanStyles_.size() + 1;; ++number) {
            name = QStringLiteral("GlyphwellUnicode%1").arg(number);
            if (!automaticStyles_.contains(styleKey(QStringLiteral("text"), name)))
                break;
        }
        spanStyles_.insert(font, name);
        spanStyleOrder_.push_back(font);
        return name;
    }

    // The family is given three times, for Western, Asian and complex scripts, since the
    // application chooses between them by character and a symbol may fall under any. A name with a
    // space is put in single quotes. The result begins with a space, so it can follow directly on
    // a tag's name or last attribute.
    QString fontAttributes(const QString& font) const
    {
        const QString family = xmlEscapedAttribute(
            font.contains(QLatin1Char(' ')) ? QLatin1Char('\'') + font + QLatin1Char('\'') : font);
        const QString fo = prefix(kFo, "fo");
        const QString style = prefix(kStyle, "style");
        return QLatin1Char(' ') + fo + QStringLiteral(":font-family=\"") + family +
               QStringLiteral("\" ") + style + QStringLiteral(":font-family-asian=\"") + family +
               QStringLiteral("\" ") + style + QStringLiteral(":font-family-complex=\"") + family +
               QLatin1Char('"');
    }

    void addSpanStyles()
    {
        if (spanStyleOrder_.empty())
            return;
        // Without a place for the definitions the spans would refer to styles that do not exist,
        // so the conversion fails as a whole.
        if (styles_.at < 0)
            throw InvalidDocument(part_.name().toStdString() + " has no place for styles");
        const QString style = prefix(kStyle, "style");
        QString definitions;
        // Follows the order of first use, because the order of a QHash may differ from run to run
        // and the output would differ with it.
        for (const QString& font : spanStyleOrder_)
            definitions += QLatin1Char('<') + style + QStringLiteral(":style") +
                           declarations({{&kStyle, "style"}, {&kFo, "fo"}}) + QLatin1Char(' ') +
                           style + QStringLiteral(":name=\"") +
                           xmlEscapedAttribute(spanStyles_.value(font)) + QStringLiteral("\" ") +
                           style + QStringLiteral(":family=\"text\"><") + style +
                           QStringLiteral(":text-properties") + fontAttributes(font) +
                           QStringLiteral("/></") + style + QStringLiteral(":style>");
        if (!styles_.wrap) {
            part_.replace(styles_.at, styles_.at, definitions);
            return;
        }
        const QString container = prefix(kOffice, "office") + QStringLiteral(":automatic-styles");
        part_.replace(styles_.at, styles_.replaceEnd,
                      QLatin1Char('<') + container + QLatin1Char('>') + definitions +
                          QStringLiteral("</") + container + QLatin1Char('>'));
    }

    // A list level's bullet: its character and the font of its text properties.
    struct Bullet
    {
        bool active = false;
        StartTag tag;
        qsizetype start = 0, end = 0;
        StyleFont font;
        StartTag properties;
        // Stays negative when the bullet has no text properties.
        qsizetype propertiesStart = -1, propertiesEnd = 0;
    };

    void endBullet()
    {
        // Taken out and reset before any return below, so that text properties read later are not
        // mistaken for this bullet's.
        Bullet bullet = std::move(bullet_);
        bullet_ = Bullet{};
        if (bullet.propertiesStart < 0 || !bullet.properties.selfClosing)
            return;
        // Uses just the font named in the bullet's own properties; no parent or default style is
        // consulted.
        const auto family = resolve(bullet.font);
        if (!isSymbol(family))
            return;
        const QString charName = prefix(kText, "text") + QStringLiteral(":bullet-char");
        const QString character = bullet.tag.value(charName);
        if (character.isEmpty())
            return;
        ++bullets_;
        const std::vector<TextPiece> pieces = converter_.convert(
            family.first, character, {part_.name() + QStringLiteral(" list"), bullets_});
        // The bullet is an attribute with one font for all of it, so it changes only when the
        // whole of it converts into a single piece.
        if (pieces.size() != 1 || !pieces.front().converted())
            return;
        bullet.tag.set(charName, pieces.front().text);
        part_.replace(bullet.start, bullet.end, bullet.tag.toString());
        const QString style = prefix(kStyle, "style");
        // The old font attributes have to go: a font-name left behind would still point to the
        // symbol font, and a family attribute left behind would appear twice in the tag, which XML
        // forbids.
        for (const char* name :
             {"font-name", "font-name-asian", "font-name-complex", "font-charset",
              "font-family-generic", "font-pitch", "font-family-asian", "font-family-complex"})
            bullet.properties.remove(style + QLatin1Char(':') + QLatin1String(name));
        bullet.properties.remove(prefix(kFo, "fo") + QStringLiteral(":font-family"));
        QString tag = bullet.properties.toString();
        // The tag is known to be self-closing, so its last two characters are the closing slash
        // and bracket, and the new attributes go before them.
        tag.insert(tag.size() - 2,
                   declarations({{&kFo, "fo"}}) + fontAttributes(pieces.front().font));
        part_.replace(bullet.propertiesStart, bullet.propertiesEnd, tag);
    }

    XmlPart& part_;
    OdtStyles& shared_;
    SymbolTextConverter& converter_;
    const bool stylesFile_;
    // Namespace to prefix, as declared on the root.
    QHash<QString, QString> prefixes_;
    QHash<QString, FontFace> faces_;
    QHash<QString, OdtStyle> automaticStyles_;
    std::vector<Open> elements_;
    bool automatic_ = false;
    bool inStyle_ = false;
    bool defaultStyle_ = false;
    QString styleName_, styleFamily_, styleParent_;
    int paragraph_ = 0;
    int bullets_ = 0;
    Bullet bullet_;
    Insertion styles_;
    QHash<QString, QString> spanStyles_;
    std::vector<QString> spanStyleOrder_;

public:
    const QHash<QString, FontFace>& faces() const { return faces_; }
};

} // namespace

void convertOdtPackage(ZipPackage& package, SymbolTextConverter& converter,
                       const std::function<bool(double)>& keepGoing)
{
    const std::optional<std::int64_t> mimetype = package.find(QStringLiteral("mimetype"));
    // Compared as a prefix, so a type that continues after it, such as the one for text templates,
    // is accepted too.
    if (!mimetype || !package.read(*mimetype).startsWith(kTextMimeType))
        throw InvalidDocument("it is not an OpenDocument text");
    const std::optional<std::int64_t> content = package.find(QStringLiteral("content.xml"));
    if (!content)
        throw InvalidDocument("it has no content.xml");
    OdtStyles shared;
    // styles.xml first: content.xml's styles are based on its common styles.
    if (const std::optional<std::int64_t> styles = package.find(QStringLiteral("styles.xml"))) {
        XmlPart part(QStringLiteral("styles.xml"), package.read(*styles));
        OdtPartWalker walker(part, shared, converter, true);
        walker.walk();
        // Common styles and the default font are written to shared during the walk; the faces stay
        // with the walker and are handed over here.
        shared.faces = walker.faces();
        if (part.changed())
            package.replace(*styles, part.bytes());
    }
    // Called without a test, so keepGoing must hold a function: an empty std::function throws
    // std::bad_function_call. When it says no, a changed styles.xml is already in the package.
    if (!keepGoing(0.5))
        throw ConversionCancelled();
    XmlPart part(QStringLiteral("content.xml"), package.read(*content));
    OdtPartWalker(part, shared, converter, false).walk();
    if (part.changed())
        package.replace(*content, part.bytes());
}

} // namespace glyphwell
