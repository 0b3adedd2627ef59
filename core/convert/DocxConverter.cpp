// Word's package: the parts named in [Content_Types].xml, the fonts of runs through their
// direct formatting, their character and paragraph styles and the document defaults.
#include <QHash>
#include <QSet>
#include <algorithm>
#include <optional>
#include <vector>

#include "core/convert/InvalidDocument.h"
#include "core/convert/PackageConverters.h"
#include "core/convert/SymbolTextConverter.h"
#include "core/convert/XmlPart.h"
#include "core/convert/ZipPackage.h"

namespace glyphwell {
namespace {

// Converts symbol-font text inside a Word package held in memory. convertDocxPackage sorts the
// entries by content type, gathers fonts from the styles part, then runs a PartWalker over each
// text part and puts back the bytes of those that changed. The styles have to be read before the
// first walk, because a run's font may come from them. A walk goes through the tokens once,
// keeping the depth, the open paragraphs and runs, and the offsets of their tags. It decides at
// the end tag of a run or numbering level, when the fonts and contents are known, and builds the
// replacement from text cut at those offsets.
const QString kWordNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
// Strict documents use this namespace with the same local names, so name tests accept either one.
const QString kStrictWordNamespace =
    QStringLiteral("http://purl.oclc.org/ooxml/wordprocessingml/main");
const QString kContentTypesNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types");
// Types are told apart by what follows this prefix; a type that starts differently is neither
// styles, a text part nor a main part here.
const QString kWordTypePrefix =
    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.");

bool isWord(const QXmlStreamReader& reader)
{
    return reader.namespaceUri() == kWordNamespace || reader.namespaceUri() == kStrictWordNamespace;
}

bool isWord(const QXmlStreamReader& reader, const char* localName)
{
    return isWord(reader) && reader.name() == QLatin1String(localName);
}

// The value of a Word attribute; nothing when the element does not have it.
std::optional<QString> findWordAttribute(const QXmlStreamAttributes& attributes,
                                         const char* localName)
{
    // In XML an attribute without a prefix has no namespace, so it does not match here.
    for (const QXmlStreamAttribute& attribute : attributes)
        if (attribute.name() == QLatin1String(localName) &&
            (attribute.namespaceUri() == kWordNamespace ||
             attribute.namespaceUri() == kStrictWordNamespace))
            return attribute.value().toString();
    return std::nullopt;
}

// An absent attribute and an empty one both come back as an empty string; use hasWordAttribute
// where the difference matters.
QString wordAttribute(const QXmlStreamReader& reader, const char* localName)
{
    return findWordAttribute(reader.attributes(), localName).value_or(QString());
}

bool hasWordAttribute(const QXmlStreamReader& reader, const char* localName)
{
    return findWordAttribute(reader.attributes(), localName).has_value();
}

// A toggle property (<w:cs/>, <w:rtl w:val="0"/>) is on unless its value says off.
bool toggleOn(const QXmlStreamReader& reader)
{
    const QString value = wordAttribute(reader, "val");
    // An absent val reads as an empty string, which is how the bare form of a toggle comes out as
    // on.
    return value.isEmpty() || (value != QLatin1String("0") && value != QLatin1String("false") &&
                               value != QLatin1String("off"));
}

// The four fonts a run may name, each absent when this level of formatting leaves it alone.
struct RunFonts
{
    // Absent and empty differ: an absent font lets the one from a weaker level show through in
    // overlay, while an empty one hides it.
    std::optional<QString> ascii, hAnsi, eastAsia, cs;

    static RunFonts fromReader(const QXmlStreamReader& reader)
    {
        const QXmlStreamAttributes attributes = reader.attributes();
        RunFonts fonts;
        // With a style naming "Symbol" for ascii and a run carrying asciiTheme, the run's slot
        // becomes an empty string rather than staying absent, so the style's font no longer
        // applies to the run.
        const auto take = [&](std::optional<QString>& slot, const char* name, const char* theme) {
            // A theme font wins over the name beside it, and themes hold text fonts.
            if (findWordAttribute(attributes, theme))
                slot = QString();
            else if (std::optional<QString> value = findWordAttribute(attributes, name))
                slot = std::move(value);
        };
        take(fonts.ascii, "ascii", "asciiTheme");
        take(fonts.hAnsi, "hAnsi", "hAnsiTheme");
        take(fonts.eastAsia, "eastAsia", "eastAsiaTheme");
        take(fonts.cs, "cs", "cstheme");
        return fonts;
    }

    // Call it from the weakest level of formatting to the strongest: a font set in over wins, and
    // one absent there keeps what is already here.
    void overlay(const RunFonts& over)
    {
        if (over.ascii)
            ascii = over.ascii;
        if (over.hAnsi)
            hAnsi = over.hAnsi;
        if (over.eastAsia)
            eastAsia = over.eastAsia;
        if (over.cs)
            cs = over.cs;
    }
};

// styles.xml as far as fonts go.
class WordStyles
{
public:
    // Depth alone tells whose fonts an rFonts element holds, so every start and end tag has to be
    // counted, whatever its namespace.
    void read(XmlPart& part)
    {
        int depth = 0;
        QString styleId;
        // Depth of the open style, or -1 outside one. With a style at depth 2, its own rPr is at 3
        // and the rFonts in that at 4, which is taken; an rFonts in the rPr of the style's pPr is
        // at 5 and passed over.
        int styleDepth = -1;
        bool inDefaults = false;
        while (!part.reader().atEnd()) {
            const auto type = part.next();
            if (type == QXmlStreamReader::EndElement) {
                if (depth == styleDepth)
                    styleDepth = -1;
                if (isWord(part.reader(), "rPrDefault"))
                    inDefaults = false;
                --depth;
                continue;
            }
            if (type != QXmlStreamReader::StartElement)
                continue;
            // Counted before the namespace test below, since the end tags of foreign elements
            // lower the depth too.
            ++depth;
            const QXmlStreamReader& reader = part.reader();
            if (!isWord(reader))
                continue;
            if (reader.name() == QLatin1String("rPrDefault")) {
                inDefaults = true;
            } else if (reader.name() == QLatin1String("style")) {
                styleId = wordAttribute(reader, "styleId");
                styleDepth = depth;
                Style& style = styles_[styleId];
                const QString kind = wordAttribute(reader, "type");
                if (toggleOn(reader) && hasWordAttribute(reader, "default")) {
                    if (kind == QLatin1String("paragraph"))
                        defaultParagraphStyle_ = styleId;
                }
                style.kind = kind;
            } else if (styleDepth > 0 && reader.name() == QLatin1String("basedOn")) {
                // Only the id is kept, because the parent style may be defined further on; fontsOf
                // follows it once reading is done.
                styles_[styleId].basedOn = wordAttribute(reader, "val");
            } else if (reader.name() == QLatin1String("rFonts")) {
                // A paragraph mark's or table's own run properties are inside pPr or tblPr and
                // are not the text's.
                if (inDefaults)
                    defaults_.overlay(RunFonts::fromReader(reader));
                else if (styleDepth > 0 && depth == styleDepth + 2)
                    styles_[styleId].fonts.overlay(RunFonts::fromReader(reader));
            }
        }
    }

    const RunFonts& defaults() const { return defaults_; }
    const QString& defaultParagraphStyle() const { return defaultParagraphStyle_; }

    // The fonts a style gives, through the styles it is based on.
    RunFonts fontsOf(const QString& styleId) const
    {
        // Pointers into styles_ hold here because nothing is inserted while the chain is in use.
        std::vector<const Style*> chain;
        // If A is based on B and B on A, the second visit to A ends the walk; without this set it
        // would go round forever.
        QSet<QString> seen;
        // An empty, repeated or unknown id ends the chain, and the styles found up to there still
        // count. An empty styleId therefore gives no fonts.
        for (QString id = styleId; !id.isEmpty() && !seen.contains(id);) {
            seen.insert(id);
            const auto found = styles_.constFind(id);
            if (found == styles_.constEnd())
                break;
            chain.push_back(&found.value());
            id = found->basedOn;
        }
        RunFonts fonts;
        // The chain runs from the style to its furthest ancestor, so it is overlaid backwards to
        // let the nearest style win.
        for (auto style = chain.rbegin(); style != chain.rend(); ++style)
            fonts.overlay((*style)->fonts);
        return fonts;
    }

private:
    struct Style
    {
        QString kind;
        QString basedOn;
        RunFonts fonts;
    };
    RunFonts defaults_;
    QHash<QString, Style> styles_;
    QString defaultParagraphStyle_;
};

// The font a character of a run is shown in: the complex-script font in a right-to-left or
// complex-script run; else the ASCII font for ASCII and the high-ANSI font for the rest. A
// private-use symbol character is a symbol font's whichever of the two names one.
QString fontForCharacter(const RunFonts& fonts, bool complexScript, char32_t character,
                         SymbolTextConverter& converter)
{
    // Gives the two references below something to bind to when a font is absent, without copying
    // the names.
    static const QString none;
    const QString& ascii = fonts.ascii ? *fonts.ascii : none;
    const QString& hAnsi = fonts.hAnsi ? *fonts.hAnsi : none;
    // The complex-script font applies to every character of such a run, ASCII and private-use ones
    // included.
    if (complexScript)
        return fonts.cs.value_or(QString());
    // With ascii "Arial" and a symbol font as hAnsi, U+F0B7 gets the hAnsi font; with the two
    // swapped it gets the ascii one, which the plain 0x80 split below would miss. If neither is a
    // symbol font, it falls through to hAnsi.
    if (character >= 0xF000 && character <= 0xF0FF) {
        if (converter.isSymbolFont(hAnsi))
            return hAnsi;
        if (converter.isSymbolFont(ascii))
            return ascii;
    }
    return character < 0x80 ? ascii : hAnsi;
}

// Whether any font a run's text can be shown in is a symbol font; most runs' are not.
bool namesSymbolFont(const RunFonts& fonts, bool complexScript, SymbolTextConverter& converter)
{
    // Has to consider the same fonts as fontForCharacter: endRun skips a run's text when this says
    // no, so a font chosen there but not tested here would go unconverted.
    if (complexScript)
        return fonts.cs && converter.isSymbolFont(*fonts.cs);
    return (fonts.ascii && converter.isSymbolFont(*fonts.ascii)) ||
           (fonts.hAnsi && converter.isSymbolFont(*fonts.hAnsi));
}

// A child of a run as a range of the part's text, with what is needed to convert it. The end is -1
// between a child's start and end tags, except for text, which is read to its end at once.
struct RunChild
{
    // An Other child is copied as it stands when its run is rebuilt.
    enum Kind { Text, Symbol, Other } kind = Other;
    qsizetype start = 0;
    qsizetype end = 0;
    QString tagName; // w:t or w:delText
    QString text;
    QString symbolFont;
    // 0 to 255 for a code that can be looked up; -1 leaves the symbol as it is.
    int symbolCode = -1;
};

// What is known so far of an open run. The qsizetype members are offsets into the part's text, and
// those that begin at -1 stay so when the element is absent.
struct RunState
{
    int depth = 0;
    qsizetype start = 0;
    qsizetype startTagEnd = 0;
    // Taken from the run's own tag, so that new tags fall in the same namespace whatever prefix
    // the part uses.
    QString prefix;
    bool hasProperties = false;
    bool propertiesSelfClosing = false;
    qsizetype propertiesStart = 0;
    qsizetype propertiesInnerStart = 0;
    qsizetype propertiesEnd = 0;
    qsizetype styleEnd = -1;
    // Decides in propertiesWithFont between replacing the run's fonts (0 or more) and inserting
    // new ones (-1).
    qsizetype fontsStart = -1;
    qsizetype fontsEnd = -1;
    RunFonts fonts;
    QString style;
    bool complexScript = false;
    bool holdsChangedRun = false;
    std::vector<RunChild> children;
};

bool endsSelfClosed(const XmlPart& part)
{
    // The stream reader reports a start and an end for <w:rPr/> just as for <w:rPr></w:rPr>, so
    // the text of the current token has to tell them apart.
    return part.tokenEnd() >= 2 && part.text().mid(part.tokenEnd() - 2, 2) == QLatin1String("/>");
}

// An empty prefix means the element's namespace is the default one, and the name is written
// without a colon.
QString qualified(const QString& prefix, const char* localName)
{
    return prefix.isEmpty() ? QString::fromLatin1(localName)
                            : prefix + QLatin1Char(':') + QLatin1String(localName);
}

// All four fonts are named so that the result does not depend on which slot a character falls in.
// The tag is written anew rather than edited because a theme attribute left behind would win over
// the name beside it.
QString runFontsTag(const QString& prefix, const QString& font)
{
    const QString value = xmlEscapedAttribute(font);
    QString tag = QLatin1Char('<') + qualified(prefix, "rFonts");
    for (const char* name : {"ascii", "hAnsi", "eastAsia", "cs"})
        tag += QLatin1Char(' ') + qualified(prefix, name) + QStringLiteral("=\"") + value +
               QLatin1Char('"');
    return tag + QStringLiteral("/>");
}

// A run's properties with its fonts set to one font; everything else in them as it was.
QString propertiesWithFont(const XmlPart& part, const RunState& run, const QString& font)
{
    const QString fontsTag = runFontsTag(run.prefix, font);
    // There is nothing inside to keep in either case, so a new element holding just the fonts is
    // built.
    if (!run.hasProperties || run.propertiesSelfClosing)
        return QLatin1Char('<') + qualified(run.prefix, "rPr") + QLatin1Char('>') + fontsTag +
               QStringLiteral("</") + qualified(run.prefix, "rPr") + QLatin1Char('>');
    const QString& text = part.text();
    if (run.fontsStart >= 0)
        return text.mid(run.propertiesStart, run.fontsStart - run.propertiesStart) + fontsTag +
               text.mid(run.fontsEnd, run.propertiesEnd - run.fontsEnd);
    // The schema puts the fonts right after the run's style.
    const qsizetype at = run.styleEnd >= 0 ? run.styleEnd : run.propertiesInnerStart;
    // With <w:rPr><w:rStyle/><w:b/></w:rPr> the fonts go between the style and the bold; without
    // the style they go straight after the opening tag.
    return text.mid(run.propertiesStart, at - run.propertiesStart) + fontsTag +
           text.mid(at, run.propertiesEnd - at);
}

// Walks one part, once: the counters and stacks are never reset, so each part needs a walker of
// its own. It holds references, so the part, styles and converter must outlive it.
class PartWalker
{
public:
    PartWalker(XmlPart& part, const WordStyles& styles, SymbolTextConverter& converter)
        : part_(part), styles_(styles), converter_(converter)
    {
    }

    void walk()
    {
        part_.walk([this](QXmlStreamReader::TokenType type) {
            if (type == QXmlStreamReader::StartElement)
                startElement();
            else if (type == QXmlStreamReader::EndElement)
                endElement();
        });
    }

private:
    // The number is the count of paragraphs begun so far in this part, starting from 1.
    DocumentPlace place() const { return {part_.name(), paragraph_}; }

    void startElement()
    {
        // Raised for foreign elements as well, because endElement lowers it for them too.
        ++depth_;
        const QXmlStreamReader& reader = part_.reader();
        if (!isWord(reader))
            return;
        const QStringView name = reader.name();
        // Points into runs_, which startRun may reallocate, so it must not be used after a new run
        // is pushed.
        RunState* run = runs_.empty() ? nullptr : &runs_.back();
        if (name == QLatin1String("p")) {
            ++paragraph_;
            // The paragraph has the default style until a pStyle inside it says otherwise. The
            // depth stored beside it lets endElement recognise the matching end tag, and the stack
            // lets a text box's paragraphs sit inside another paragraph.
            paragraphStyles_.push_back({depth_, styles_.defaultParagraphStyle()});
        } else if (name == QLatin1String("pStyle") && !paragraphStyles_.empty()) {
            paragraphStyles_.back().second = wordAttribute(reader, "val");
        } else if (name == QLatin1String("r")) {
            startRun();
        } else if (run && depth_ == run->depth + 1) {
            runChild(*run);
        } else if (run && depth_ == run->depth + 2 && propertiesOpen_) {
            // Depth alone would also match grandchildren of the run in other children, such as a
            // drawing; propertiesOpen_ limits this to the run's rPr.
            runProperty(*run);
        } else if (name == QLatin1String("lvl")) {
            level_ = LevelState{};
            level_.depth = depth_;
            level_.active = true;
            ++levels_;
        } else if (level_.active && depth_ == level_.depth + 1) {
            levelChild();
        } else if (level_.active && depth_ == level_.depth + 2 && name == QLatin1String("rFonts") &&
                   level_.inProperties) {
            level_.fonts = RunFonts::fromReader(reader);
            level_.fontsStart = part_.tokenStart();
            level_.fontsEnd = part_.tokenEnd();
        }
    }

    void endElement()
    {
        const QXmlStreamReader& reader = part_.reader();
        // The innermost run is asked first. It declines the end tags of deeper elements, such as a
        // text box's paragraph, which are then matched below.
        if (!runs_.empty() && endRunElement(runs_.back(), reader)) {
            --depth_;
            return;
        }
        if (!paragraphStyles_.empty() && depth_ == paragraphStyles_.back().first) {
            paragraphStyles_.pop_back();
        } else if (level_.active && depth_ == level_.depth) {
            endLevel();
        } else if (level_.active && depth_ == level_.depth + 1 && isWord(reader, "rPr")) {
            level_.inProperties = false;
        } else if (level_.active && depth_ == level_.depth + 2 && isWord(reader, "rFonts")) {
            level_.fontsEnd = part_.tokenEnd();
        }
        --depth_;
    }

    // The end of a run or of something inside it; false for anything else.
    bool endRunElement(RunState& run, const QXmlStreamReader& reader)
    {
        if (depth_ == run.depth) {
            // This pops the run that the reference refers to, so nothing may touch run after it.
            endRun();
            return true;
        }
        if (depth_ == run.depth + 1) {
            if (propertiesOpen_ && isWord(reader, "rPr")) {
                // runChild had set this to the end of the opening tag, which holds only for a
                // self-closing element.
                run.propertiesEnd = part_.tokenEnd();
                propertiesOpen_ = false;
            } else if (!run.children.empty() && run.children.back().end < 0) {
                // A negative end marks the child still open; a text child already has its end and
                // is left alone.
                run.children.back().end = part_.tokenEnd();
            }
            return true;
        }
        if (depth_ == run.depth + 2 && propertiesOpen_) {
            if (isWord(reader, "rStyle"))
                run.styleEnd = part_.tokenEnd();
            else if (isWord(reader, "rFonts"))
                run.fontsEnd = part_.tokenEnd();
            return true;
        }
        return false;
    }

    void startRun()
    {
        RunState run;
        run.depth = depth_;
        run.start = part_.tokenStart();
        run.startTagEnd = part_.tokenEnd();
        run.prefix = part_.reader().prefix().toString();
        runs_.push_back(run);
    }

    void runChild(RunState& run)
    {
        const QXmlStreamReader& reader = part_.reader();
        const QStringView name = reader.name();
        if (name == QLatin1String("rPr")) {
            run.hasProperties = true;
            run.propertiesStart = part_.tokenStart();
            run.propertiesInnerStart = part_.tokenEnd();
            run.propertiesSelfClosing = endsSelfClosed(part_);
            run.propertiesEnd = part_.tokenEnd();
            // A self-closing rPr has no properties to wait for, so the flag is not raised for it.
            propertiesOpen_ = !run.propertiesSelfClosing;
            return;
        }
        RunChild child;
        child.start = part_.tokenStart();
        if (name == QLatin1String("t") || name == QLatin1String("delText")) {
            child.kind = RunChild::Text;
            child.tagName = reader.qualifiedName().toString();
            // Reads past the element's end tag, so the token end taken next is that of the closing
            // tag.
            child.text = readText();
            child.end = part_.tokenEnd();
            // endElement never sees this end tag, so the depth raised in startElement is lowered
            // here; otherwise later depth tests would be off by one.
            --depth_;
        } else if (name == QLatin1String("sym")) {
            child.kind = RunChild::Symbol;
            child.symbolFont = wordAttribute(reader, "font");
            bool ok = false;
            const uint character = wordAttribute(reader, "char").toUInt(&ok, 16);
            // Only the low byte is kept: "F0B7" and "B7" both give 183. "2022" is in neither
            // range, so the code stays -1 and the symbol is kept as it is.
            if (ok && (character < 0x100 || (character >= 0xF000 && character <= 0xF0FF)))
                child.symbolCode = static_cast<int>(character & 0xFF);
            child.end = -1; // set at its end tag
        } else {
            child.end = -1;
        }
        run.children.push_back(child);
    }

    QString readText()
    {
        QString text;
        for (;;) {
            // The text may arrive in several tokens, which are joined; other tokens, such as
            // comments, are passed over.
            const auto type = part_.next();
            if (type == QXmlStreamReader::Characters)
                text += part_.reader().text();
            else if (type == QXmlStreamReader::EndElement)
                return text;
            else if (type == QXmlStreamReader::StartElement)
                throw InvalidDocument(part_.name().toStdString() + ": an element inside text");
        }
    }

    void runProperty(RunState& run)
    {
        const QXmlStreamReader& reader = part_.reader();
        const QStringView name = reader.name();
        if (name == QLatin1String("rStyle")) {
            run.style = wordAttribute(reader, "val");
        } else if (name == QLatin1String("rFonts")) {
            run.fonts = RunFonts::fromReader(reader);
            run.fontsStart = part_.tokenStart();
        } else if (name == QLatin1String("cs") || name == QLatin1String("rtl")) {
            // Either property is enough, and one that is off does not cancel the other.
            run.complexScript = run.complexScript || toggleOn(reader);
        }
    }

    // Goes from weakest to strongest: document defaults, paragraph style, character style, the
    // run's own fonts. A run with no fonts of its own in a paragraph whose style names a symbol
    // font thus gets that font.
    RunFonts effectiveFonts(const RunState& run) const
    {
        RunFonts fonts = styles_.defaults();
        if (!paragraphStyles_.empty())
            fonts.overlay(styles_.fontsOf(paragraphStyles_.back().second));
        fonts.overlay(styles_.fontsOf(run.style));
        fonts.overlay(run.fonts);
        return fonts;
    }

    // Splits the text where the font changes and converts the symbol-font stretches. With ascii
    // "Arial" and a symbol font as hAnsi, "x", U+F0B7, "y" makes three stretches, and only the
    // middle one goes to the converter.
    std::vector<TextPiece> convertText(const RunFonts& fonts, bool complexScript,
                                       const QString& text)
    {
        std::vector<TextPiece> pieces;
        QString pending;
        QString pendingFamily;
        // Uses pendingFamily, so it has to run before that is set to the next character's font.
        const auto flush = [&] {
            if (pending.isEmpty())
                return;
            if (converter_.isSymbolFont(pendingFamily)) {
                for (TextPiece& piece : converter_.convert(pendingFamily, pending, place()))
                    pieces.push_back(std::move(piece));
            } else {
                pieces.push_back({pending, {}});
            }
            pending.clear();
        };
        // Goes by code points, so a character outside the basic plane is not cut between its
        // surrogates.
        for (const char32_t character : text.toUcs4()) {
            const QString family = fontForCharacter(fonts, complexScript, character, converter_);
            if (family != pendingFamily)
                flush();
            pendingFamily = family;
            pending += QString::fromUcs4(&character, 1);
        }
        // The last stretch has no change of font after it to flush it.
        flush();
        return pieces;
    }

    void endRun()
    {
        // Popped first, so that runs_.back() below is the run enclosing this one.
        RunState run = std::move(runs_.back());
        runs_.pop_back();
        const qsizetype runEnd = part_.tokenEnd();
        // A run that holds a changed run (in a drawing's text box) keeps its own bytes, which
        // would otherwise be written over the inner run's new ones.
        if (run.holdsChangedRun) {
            // Passed outwards, since the changed bytes lie inside that run's range too.
            if (!runs_.empty())
                runs_.back().holdsChangedRun = true;
            return;
        }
        const RunFonts fonts = effectiveFonts(run);
        const bool symbolText = namesSymbolFont(fonts, run.complexScript, converter_);
        // A symbol element names its own font, so it can need converting even when none of the
        // run's fonts is a symbol font.
        const bool hasSymbol =
            std::any_of(run.children.begin(), run.children.end(),
                        [](const RunChild& child) { return child.kind == RunChild::Symbol; });
        if (!symbolText && !hasSymbol)
            return;
        // A piece of the new run contents; an empty font means the run's properties are kept as
        // they were.
        struct Segment
        {
            QString font;
            QString xml;
        };
        std::vector<Segment> segments;
        bool converted = false;
        const QString& text = part_.text();
        for (const RunChild& child : run.children) {
            const QString raw =
                child.start >= 0 ? text.mid(child.start, child.end - child.start) : QString();
            if (child.kind == RunChild::Text && !child.text.isEmpty() && symbolText) {
                const std::vector<TextPiece> pieces =
                    convertText(fonts, run.complexScript, child.text);
                // Keeps the element's own markup when nothing in it changed, instead of writing it
                // anew.
                if (pieces.size() == 1 && !pieces.front().converted()) {
                    segments.push_back({{}, raw});
                    continue;
                }
                for (const TextPiece& piece : pieces) {
                    converted = converted || piece.converted();
                    segments.push_back({piece.font, textElement(child.tagName, piece.text)});
                }
            } else if (child.kind == RunChild::Symbol && child.symbolCode >= 0 &&
                       converter_.isSymbolFont(child.symbolFont)) {
                // The font and code come from the symbol element, not from the run's fonts.
                const TextPiece piece =
                    converter_.convertCode(child.symbolFont, child.symbolCode, place());
                if (!piece.converted()) {
                    segments.push_back({{}, raw});
                    continue;
                }
                converted = true;
                // Once it is a Unicode character, the symbol is written as ordinary text in the
                // found font.
                segments.push_back(
                    {piece.font, textElement(qualified(run.prefix, "t"), piece.text)});
            } else {
                segments.push_back({{}, raw});
            }
        }
        // Text split into several pieces of which none was converted also ends here, and the run
        // keeps its bytes.
        if (!converted)
            return;
        QString replacement;
        const QString startTag = text.mid(run.start, run.startTagEnd - run.start);
        const QString endTag = QStringLiteral("</") + qualified(run.prefix, "r") + QLatin1Char('>');
        const QString original =
            run.hasProperties
                ? text.mid(run.propertiesStart, run.propertiesEnd - run.propertiesStart)
                : QString();
        // Neighbouring segments with the same font share a run. Segments with the fonts "", F, F,
        // "" become three runs: the first and last with the old properties, the middle one with F.
        // Each repeats the old start tag, attributes included.
        for (std::size_t i = 0; i < segments.size();) {
            const QString& font = segments[i].font;
            replacement +=
                startTag + (font.isEmpty() ? original : propertiesWithFont(part_, run, font));
            for (; i < segments.size() && segments[i].font == font; ++i)
                replacement += segments[i].xml;
            replacement += endTag;
        }
        part_.replace(run.start, runEnd, replacement);
        // The enclosing run recorded its offsets over the text just replaced, so it must not be
        // rebuilt from them.
        if (!runs_.empty())
            runs_.back().holdsChangedRun = true;
    }

    // Splitting can leave a space at the edge of a piece, as in "a " before a symbol, and without
    // xml:space it could be dropped. The tag name is passed in so that delText stays delText.
    static QString textElement(const QString& tagName, const QString& text)
    {
        return QLatin1Char('<') + tagName + QStringLiteral(" xml:space=\"preserve\">") +
               xmlEscapedText(text) + QStringLiteral("</") + tagName + QLatin1Char('>');
    }

    // A numbering level: its bullet text and the fonts of its run properties come in either
    // order, so both are kept until the level ends.
    struct LevelState
    {
        bool active = false;
        bool inProperties = false;
        int depth = 0;
        QString format;
        bool hasText = false;
        qsizetype textStart = 0, textEnd = 0;
        StartTag textTag;
        qsizetype propertiesStart = -1, propertiesInnerStart = 0, propertiesEnd = 0;
        bool propertiesSelfClosing = false;
        qsizetype fontsStart = -1, fontsEnd = 0;
        RunFonts fonts;
        QString prefix;
    };

    void levelChild()
    {
        const QXmlStreamReader& reader = part_.reader();
        const QStringView name = reader.name();
        if (name == QLatin1String("numFmt")) {
            level_.format = wordAttribute(reader, "val");
        } else if (name == QLatin1String("lvlText")) {
            level_.hasText = true;
            level_.textStart = part_.tokenStart();
            level_.textEnd = part_.tokenEnd();
            // The whole tag is kept, so endLevel can change its val and write the other attributes
            // back.
            level_.textTag = StartTag::fromReader(reader, endsSelfClosed(part_));
            level_.prefix = reader.prefix().toString();
        } else if (name == QLatin1String("rPr")) {
            level_.propertiesStart = part_.tokenStart();
            level_.propertiesInnerStart = part_.tokenEnd();
            level_.propertiesSelfClosing = endsSelfClosed(part_);
            level_.inProperties = !level_.propertiesSelfClosing;
        }
    }

    // Converts a bullet only when the level is of format bullet, names its own fonts and has a
    // self-closing lvlText; other levels stay as they are.
    void endLevel()
    {
        // Taken out and reset at once, so that the early returns below leave no active level
        // behind.
        LevelState level = std::move(level_);
        level_ = LevelState{};
        if (level.format != QLatin1String("bullet") || !level.hasText || level.fontsStart < 0 ||
            !level.textTag.selfClosing)
            return;
        const QString bullet = level.textTag.value(qualified(level.prefix, "val"));
        if (bullet.isEmpty())
            return;
        // The first character decides the font for the whole bullet text.
        const QString family =
            fontForCharacter(level.fonts, false, bullet.toUcs4().front(), converter_);
        if (!converter_.isSymbolFont(family))
            return;
        // The place is given as the level's number within this part, not as a paragraph.
        const std::vector<TextPiece> pieces =
            converter_.convert(family, bullet, {part_.name(), levels_});
        // A level has one set of run properties, so a bullet that would need more than one piece
        // cannot be expressed and is left alone.
        if (pieces.size() != 1 || !pieces.front().converted())
            return;
        level.textTag.set(qualified(level.prefix, "val"), pieces.front().text);
        part_.replace(level.textStart, level.textEnd, level.textTag.toString());
        if (level.fontsEnd > level.fontsStart)
            part_.replace(level.fontsStart, level.fontsEnd,
                          runFontsTag(level.prefix, pieces.front().font));
    }

    XmlPart& part_;
    const WordStyles& styles_;
    SymbolTextConverter& converter_;
    int depth_ = 0;
    int paragraph_ = 0;
    int levels_ = 0;
    std::vector<std::pair<int, QString>> paragraphStyles_;
    std::vector<RunState> runs_;
    bool propertiesOpen_ = false;
    LevelState level_;
};

struct ContentTypes
{
    QHash<QString, QString> defaults;  // by extension, lower case
    QHash<QString, QString> overrides; // by part name without its leading slash, lower case

    // An override for the exact part wins over the default for its extension. A name with neither
    // gives an empty type, which matches no kind of part. Keys are stored in lower case, so the
    // lookups lower the name too.
    QString of(const QString& entryName) const
    {
        const auto found = overrides.constFind(entryName.toLower());
        if (found != overrides.constEnd())
            return found.value();
        const qsizetype dot = entryName.lastIndexOf(QLatin1Char('.'));
        return dot < 0 ? QString() : defaults.value(entryName.mid(dot + 1).toLower());
    }
};

// Raises InvalidDocument when the list is absent or its root is something else, since no part
// could be classified without it.
ContentTypes readContentTypes(ZipPackage& package)
{
    const std::optional<std::int64_t> index = package.find(QStringLiteral("[Content_Types].xml"));
    if (!index)
        throw InvalidDocument("it has no [Content_Types].xml");
    XmlPart part(QStringLiteral("[Content_Types].xml"), package.read(*index));
    ContentTypes types;
    bool rootSeen = false;
    while (!part.reader().atEnd()) {
        if (part.next() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamReader& reader = part.reader();
        // Only the first start tag is checked, as that is the root.
        if (!rootSeen) {
            rootSeen = true;
            if (reader.namespaceUri() != kContentTypesNamespace ||
                reader.name() != QLatin1String("Types"))
                throw InvalidDocument("its [Content_Types].xml is not a list of content types");
        }
        const QXmlStreamAttributes attributes = reader.attributes();
        const QString type = attributes.value(QLatin1String("ContentType")).toString();
        if (reader.name() == QLatin1String("Default"))
            types.defaults.insert(attributes.value(QLatin1String("Extension")).toString().toLower(),
                                  type);
        else if (reader.name() == QLatin1String("Override")) {
            QString name = attributes.value(QLatin1String("PartName")).toString();
            // Part names start with a slash and entry names are looked up without one:
            // "/word/document.xml" is stored as "word/document.xml".
            if (name.startsWith(QLatin1Char('/')))
                name.remove(0, 1);
            types.overrides.insert(name.toLower(), type);
        }
    }
    return types;
}

// The kinds of part whose text is converted, by what follows the Word prefix of their type.
bool isTextPart(const QString& type)
{
    if (!type.startsWith(kWordTypePrefix))
        return false;
    const QStringView kind = QStringView(type).mid(kWordTypePrefix.size());
    static const char* const kinds[] = {"header+xml",   "footer+xml",   "footnotes+xml",
                                        "endnotes+xml", "comments+xml", "numbering+xml"};
    for (const char* name : kinds)
        if (kind == QLatin1String(name))
            return true;
    // Accepts a family of main types by their ending, "document.main+xml" and "template.main+xml"
    // among them.
    return kind.endsWith(QLatin1String("main+xml"));
}

bool isMainPart(const QString& type)
{
    return type.startsWith(kWordTypePrefix) && type.endsWith(QLatin1String("main+xml"));
}

} // namespace

// Changes the package in memory only. keepGoing is called without a test, so it must hold a
// function.
void convertDocxPackage(ZipPackage& package, SymbolTextConverter& converter,
                        const std::function<bool(double)>& keepGoing)
{
    const ContentTypes types = readContentTypes(package);
    WordStyles styles;
    std::vector<std::int64_t> textParts;
    bool hasMain = false;
    // The text parts are only noted in this pass, because the styles entry may come after them in
    // the package.
    for (std::int64_t index = 0; index < package.entryCount(); ++index) {
        const QString name = package.entryName(index);
        const QString type = types.of(name);
        if (type == kWordTypePrefix + QStringLiteral("styles+xml")) {
            XmlPart part(name, package.read(index));
            styles.read(part);
        } else if (isTextPart(type)) {
            textParts.push_back(index);
            hasMain = hasMain || isMainPart(type);
        }
    }
    if (!hasMain)
        throw InvalidDocument("it has no main document part");
    for (std::size_t i = 0; i < textParts.size(); ++i) {
        // Asked before each part with the share already done: four parts give 0, 0.25, 0.5 and
        // 0.75, never 1.
        if (!keepGoing(double(i) / textParts.size()))
            throw ConversionCancelled();
        XmlPart part(package.entryName(textParts[i]), package.read(textParts[i]));
        PartWalker(part, styles, converter).walk();
        // An unchanged part is not put back, so its entry in the package is left alone.
        if (part.changed())
            package.replace(textParts[i], part.bytes());
    }
}

} // namespace glyphwell
