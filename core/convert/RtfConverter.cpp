// RTF: runs in a font-table entry that is a symbol font, SYMBOL fields and the bullets of
// old-style paragraph numbering, through our own tokeniser.
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <vector>

#include "core/convert/InvalidDocument.h"
#include "core/convert/RtfTokenizer.h"
#include "core/convert/SymbolTextConverter.h"
#include "core/convert/TextConverters.h"
#include "core/symbols/UnicodeEquivalent.h"
#include "core/system/Windows1252.h"

namespace glyphwell {
namespace {

// Reads the document once as tokens, keeping a stack of group states that mirrors the braces, and
// collects edits against the original bytes instead of writing as it goes. Neighbouring characters
// that convert to the same font are gathered into a run, which becomes one edit when something
// interrupts it. Fields, numbering and list levels are decided when their groups close.
// Replacement fonts get new numbers on first use, so their font-table entries are added after the
// walk. Last, the edits are sorted and applied, and bytes no edit touches are copied as they are.
constexpr long kSymbolCharset = 2;
// Deeper nesting is not RTF any reader takes; a hostile file is stopped before the stack grows.
constexpr std::size_t kDeepestGroup = 10000;
// A power of two large enough that asking costs little beside the reading: the caller is asked
// after every 65536 tokens, and not at all in a shorter document.
constexpr std::size_t kTokensBetweenAsks = 1 << 16;

// What the text of a group is for. Text is converted, FontTable, FieldInstruction and LevelText
// are each collected in their own way, and in the others text is dropped, though some control
// words there still count.
enum class Destination { Text, FontTable, FieldInstruction, Skipped, Numbering, ListTable, LevelText };

struct FontEntry
{
    QString name;
    long charset = 0;
};

// Lives in fields_ and is referred to by index, since the vector may move its elements when it
// grows. It is decided when the instruction closes and written out when the whole field does.
struct Field
{
    std::size_t start = 0;
    std::string instruction;
    bool replaced = false;
    TextPiece piece;
    // In points, from the instruction's \s switch; 0 when there is none, and then no \fs is
    // written.
    int size = 0;
};

// Copied from the outer group at an opening brace and dropped at the closing one, which is how RTF
// scopes formatting: a font set inside a group ends with it.
struct GroupState
{
    Destination destination = Destination::Text;
    long font = -1;
    long unicodeSkip = 1;
    QString part = QStringLiteral("body");
    int field = -1; // the field this group belongs to, in fields_
    bool fieldResult = false;
    bool inNumbering = false; // a \pn group, whose \pnf gives its text's font
    bool listLevel = false;   // the group of a list table's \listlevel
    std::size_t groupStart = 0;
    bool atStart = true; // no token of the group read yet but \*
    bool starred = false;
};

// A half-open range of the original bytes and what takes its place; equal ends make it an
// insertion.
struct Edit
{
    std::size_t start;
    std::size_t end;
    std::string text;
};

bool isOneOf(std::string_view word, std::initializer_list<std::string_view> words)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

// Destinations whose text is not the document's text.
bool isTextless(std::string_view word)
{
    return isOneOf(word, {"colortbl",    "stylesheet",
                          "info",        "pict",
                          "object",      "objdata",
                          "listtable",   "listoverridetable",
                          "revtbl",      "rsidtbl",
                          "generator",   "xmlnstbl",
                          "themedata",   "colorschememapping",
                          "datastore",   "latentstyles",
                          "filetbl",     "fldtype",
                          "bkmkstart",   "bkmkend",
                          "shpinst",     "nonshppict",
                          "template",    "userprops",
                          "docvar",      "pgdsctbl",
                          "listpicture", "falt",
                          "panose"});
}

// These hold text of the document outside its body. They are converted like the body, but their
// paragraphs are counted apart, under the word as the part's name.
bool isPartDestination(std::string_view word)
{
    return isOneOf(word, {"header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr",
                          "footerf", "footnote", "annotation"});
}

// \uN takes a signed 16-bit number; characters beyond the BMP as two surrogates.
std::string unicodeControls(const QString& text)
{
    std::string rtf;
    for (const QChar unit : text) {
        const int value = unit.unicode();
        rtf += "\\u" + std::to_string(value > 32767 ? value - 65536 : value) + "?";
    }
    return rtf;
}

std::string fontNameRtf(const QString& name)
{
    std::string rtf;
    for (const QChar c : name) {
        const ushort value = c.unicode();
        if (value == '\\' || value == '{' || value == '}')
            rtf += std::string("\\") + static_cast<char>(value);
        else if (value >= 32 && value < 127 && value != ';')
            rtf += static_cast<char>(value);
        else
            rtf += unicodeControls(QString(c));
    }
    return rtf;
}

class RtfWalker
{
public:
    RtfWalker(std::string_view bytes, SymbolTextConverter& converter,
              const std::function<bool(double)>& keepGoing)
        : bytes_(bytes), tokens_(bytes), converter_(converter), keepGoing_(keepGoing)
    {
    }

    std::string convert()
    {
        if (bytes_.substr(0, 5) != "{\\rtf")
            throw InvalidDocument("it does not begin with {\\rtf");
        RtfToken token;
        bool ended = false;
        // Stops at the brace that closes the outermost group. Bytes after it are not read as RTF,
        // but applyEdits() still copies them.
        for (std::size_t count = 1; !ended && tokens_.next(token); ++count) {
            ended = handle(token);
            if (count % kTokensBetweenAsks == 0 && keepGoing_ &&
                !keepGoing_(double(token.offset) / bytes_.size()))
                throw ConversionCancelled();
        }
        if (!ended)
            throw InvalidDocument("its groups are not closed");
        // Does nothing after a proper end, because groupEnd() flushes before it pops. That
        // matters: with a run still active, flushRun() would ask for the state of an empty stack.
        flushRun();
        if (edits_.empty())
            return std::string(bytes_);
        // Comes after the last call that can hand out a font number and before the edits are
        // applied, since it adds one itself.
        addFontEntries();
        return applyEdits();
    }

private:
    // Needs an open group; handle() makes sure of it before anything else uses the state.
    GroupState& state() { return stack_.back(); }

    // False until the document's outermost group closes.
    bool handle(const RtfToken& token)
    {
        if (token.kind == RtfToken::Kind::GroupStart) {
            // A run must not reach across a brace: its edit would swallow the brace and leave the
            // groups unbalanced.
            flushRun();
            if (stack_.size() >= kDeepestGroup)
                throw InvalidDocument("its groups are nested too deeply");
            GroupState inner = stack_.empty() ? GroupState{} : state();
            inner.groupStart = token.offset;
            inner.atStart = true;
            inner.starred = false;
            // An entry of the table in braces of its own ends one written without them.
            if (inner.destination == Destination::FontTable && stack_.size() == fontTableDepth_)
                fontEntryEnd();
            stack_.push_back(inner);
            return false;
        }
        if (stack_.empty())
            throw InvalidDocument("it does not begin with a group");
        if (token.kind == RtfToken::Kind::GroupEnd)
            return groupEnd(token);
        // Line breaks in the source mean nothing in RTF. Returning here also leaves atStart as it
        // is, so a destination word may stand on the line after its brace.
        if (token.kind == RtfToken::Kind::LineBreak)
            return false;
        const bool atStart = state().atStart;
        state().atStart = false;
        if (token.kind == RtfToken::Kind::ControlSymbol && token.word == "*" && atStart) {
            state().starred = true;
            // The star only announces a destination, so the next word still counts as the group's
            // first: in {\*\pn the word pn is recognised.
            state().atStart = true;
            return false;
        }
        if (token.kind == RtfToken::Kind::ControlWord) {
            if (atStart && destinationWord(token))
                return false;
            controlWord(token);
            return false;
        }
        content(token);
        return false;
    }

    // A control word that opens a destination; false for any other.
    bool destinationWord(const RtfToken& token)
    {
        GroupState& group = state();
        const std::string_view word = token.word;
        if (word == "fonttbl") {
            group.destination = Destination::FontTable;
            fontTableSeen_ = true;
            // The depth tells the table's own brace from those of its entries, both here and in
            // groupEnd().
            fontTableDepth_ = stack_.size();
        } else if (word == "fldinst" && group.field >= 0) {
            group.destination = Destination::FieldInstruction;
        } else if (word == "fldrslt" && group.field >= 0) {
            group.fieldResult = true;
            // The instruction comes first and has been decided by now. If the field will be
            // replaced, its old result goes with it and must be neither converted nor reported.
            if (fields_[group.field].replaced)
                group.destination = Destination::Skipped;
        } else if (word == "field") {
            // The offset is that of the group's brace, so that the replacement covers the field
            // from brace to brace. A field within a field gets an index of its own.
            fields_.push_back({group.groupStart, {}, false, {}, 0});
            group.field = static_cast<int>(fields_.size() - 1);
        } else if (word == "listtable") {
            group.destination = Destination::ListTable;
        } else if (word == "listlevel" && group.destination == Destination::ListTable) {
            listLevel_ = ListLevel{};
            ++listLevels_;
            group.listLevel = true;
        } else if (word == "leveltext" && group.destination == Destination::ListTable) {
            group.destination = Destination::LevelText;
        } else if (word == "pn") {
            group.destination = Destination::Numbering;
            group.inNumbering = true;
            numberingFont_ = {};
        } else if ((word == "pntxtb" || word == "pntxta") && group.inNumbering) {
            // Inside \pn only the texts before and after the number are characters to convert;
            // back in Text they pass through character() like the body's.
            group.destination = Destination::Text;
        } else if (isPartDestination(word)) {
            group.part = QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size()));
            group.destination = Destination::Text;
        } else if (group.starred || isTextless(word)) {
            group.destination = Destination::Skipped;
        } else {
            return false;
        }
        return true;
    }

    void controlWord(const RtfToken& token)
    {
        GroupState& group = state();
        const std::string_view word = token.word;
        if (group.destination == Destination::FontTable) {
            fontTableWord(token);
            return;
        }
        // The place of the \f token is kept along with its number, because endListLevel()
        // overwrites the token itself.
        if (group.destination == Destination::ListTable && word == "f" && token.parameter) {
            listLevel_.font = *token.parameter;
            listLevel_.fontToken = {token.offset, token.offset + token.length};
            return;
        }
        if (word == "u" && token.parameter && group.destination == Destination::LevelText) {
            long value = *token.parameter;
            levelCharacter(static_cast<char32_t>(value < 0 ? value + 65536 : value), token.offset,
                           token.offset + token.length);
            skipping_ = group.unicodeSkip;
            return;
        }
        if (word == "u" && token.parameter && group.destination == Destination::Text) {
            long value = *token.parameter;
            if (value < 0)
                value += 65536;
            character(static_cast<char32_t>(value), token.offset, token.offset + token.length);
            skipping_ = group.unicodeSkip;
            return;
        }
        // Any other control word may change the formatting, so the run ends before it. It also
        // ends the fallback still to be skipped.
        flushRun();
        skipping_ = 0;
        if (word == "uc" && token.parameter) {
            // Kept within 0 to 10, so that a huge or negative count cannot swallow the text after
            // it.
            group.unicodeSkip = std::clamp(*token.parameter, 0L, 10L);
        } else if (word == "f" && token.parameter) {
            group.font = *token.parameter;
        } else if (word == "plain") {
            group.font = defaultFont_;
        } else if (word == "deff" && token.parameter) {
            defaultFont_ = *token.parameter;
            group.font = defaultFont_;
        } else if (word == "pnf" && token.parameter && group.inNumbering) {
            group.font = *token.parameter;
            numberingFont_ = {token.offset, token.offset + token.length};
        } else if (word == "par" && group.destination == Destination::Text) {
            // Counts finished paragraphs; places are reported with 1 added, so text before the
            // first \par is in paragraph 1.
            ++paragraphs_[group.part];
        }
    }

    void content(const RtfToken& token)
    {
        GroupState& group = state();
        if (group.destination == Destination::FontTable) {
            // Names are gathered as raw bytes of the code page and decoded in fontEntryEnd(), when
            // the entry is complete.
            if (token.kind == RtfToken::Kind::Text)
                fontName_.append(bytes_.substr(token.offset, token.length));
            else if (token.kind == RtfToken::Kind::HexByte)
                fontName_ += static_cast<char>(token.byte);
            return;
        }
        if (group.destination == Destination::FieldInstruction) {
            if (token.kind == RtfToken::Kind::Text)
                fields_[group.field].instruction.append(bytes_.substr(token.offset, token.length));
            else if (token.kind == RtfToken::Kind::ControlSymbol)
                fields_[group.field].instruction.append(token.word);
            else if (token.kind == RtfToken::Kind::HexByte)
                fields_[group.field].instruction += static_cast<char>(token.byte);
            return;
        }
        if (group.destination == Destination::LevelText) {
            levelContent(token);
            return;
        }
        if (group.destination != Destination::Text || token.kind == RtfToken::Kind::Binary) {
            skipping_ = 0;
            return;
        }
        if (token.kind == RtfToken::Kind::Text) {
            for (std::size_t i = 0; i < token.length; ++i) {
                const std::size_t at = token.offset + i;
                if (skipping_ > 0) {
                    --skipping_;
                    extendRun(at + 1);
                    continue;
                }
                character(static_cast<unsigned char>(bytes_[at]), at, at + 1);
            }
            return;
        }
        // An escaped byte or a control symbol counts as a single fallback character, however many
        // bytes it takes in the file.
        if (skipping_ > 0) {
            --skipping_;
            extendRun(token.offset + token.length);
            return;
        }
        if (token.kind == RtfToken::Kind::HexByte)
            character(token.byte, token.offset, token.offset + token.length);
        else
            flushRun();
    }

    // False for a number the font table does not have, and family is then left alone. Otherwise
    // either the name or the symbol charset is enough; the name is looked up first in both cases.
    bool symbolFont(long number, QString& family)
    {
        const auto entry = fonts_.find(number);
        if (entry == fonts_.end())
            return false;
        family = entry->second.name;
        const bool named = converter_.isSymbolFont(family);
        return named || entry->second.charset == kSymbolCharset;
    }

    // One character of text in the group's font: a byte of its code page, or a \uN.
    void character(char32_t character, std::size_t start, std::size_t end)
    {
        QString family;
        // Spaces and control characters stay as they are in any font, and so break a run in two.
        if (!symbolFont(state().font, family) || character <= 0x20) {
            flushRun();
            return;
        }
        // Below 0x100 the value is the font's code itself; above it the code is derived from the
        // character, and a negative one means that the font has none for it. Such a character is
        // reported as left and stays.
        const int code = character < 0x100 ? static_cast<int>(character)
                                           : SymbolTextConverter::codeOfCharacter(character);
        const DocumentPlace place{state().part, paragraphs_[state().part] + 1};
        const TextPiece piece =
            code >= 0 ? converter_.convertCode(family, code, place) : TextPiece{};
        if (code < 0)
            converter_.report().noteLeft(family, code, character, place);
        if (!piece.converted()) {
            flushRun();
            return;
        }
        // A run grows only while the font stays the same and no byte lies between; a gap would be
        // overwritten along with the run.
        if (run_.active && (run_.font != piece.font || run_.end != start))
            flushRun();
        if (!run_.active)
            run_ = {true, start, end, piece.font, {}};
        run_.end = end;
        run_.text += piece.text;
    }

    void extendRun(std::size_t end)
    {
        if (run_.active)
            run_.end = end;
    }

    // Looks at the current group to choose the form of the edit, so it has to be called before the
    // stack changes.
    void flushRun()
    {
        if (!run_.active)
            return;
        run_.active = false;
        if (state().inNumbering) {
            // A numbering's text takes its font from \pnf alone.
            edits_.push_back({run_.start, run_.end, unicodeControls(run_.text)});
            // The \pnf token is rewritten once and then forgotten, so that a second run in the
            // same numbering does not produce another edit for it. The space after the number
            // keeps a digit that follows from being read as part of it.
            if (numberingFont_.second > numberingFont_.first)
                edits_.push_back({numberingFont_.first, numberingFont_.second,
                                  "\\pnf" + std::to_string(fontNumber(run_.font)) + " "});
            numberingFont_ = {};
            return;
        }
        edits_.push_back({run_.start, run_.end,
                          "{\\f" + std::to_string(fontNumber(run_.font)) + "\\uc1" +
                              unicodeControls(run_.text) + "}"});
    }

    bool groupEnd(const RtfToken& token)
    {
        flushRun();
        skipping_ = 0;
        // A copy, since the stack entry is gone after the pop while the tests below compare the
        // closed group with the one around it.
        const GroupState group = state();
        stack_.pop_back();
        // After the pop the table's group is on top again, so the group that closed was an
        // entry's.
        if (group.destination == Destination::FontTable && stack_.size() == fontTableDepth_)
            fontEntryEnd();
        // Here the table itself closed. Its brace's offset is kept, and new entries inserted there
        // come out as the last ones inside the table.
        if (group.destination == Destination::FontTable && stack_.size() + 1 == fontTableDepth_) {
            fontEntryEnd();
            fontTableEnd_ = token.offset;
        }
        // Inner groups inherit the flag, so the level ends only with the outermost group that
        // carries it. The field index and the instruction's destination below are tested in the
        // same manner.
        if (group.listLevel && (stack_.empty() || !state().listLevel))
            endListLevel();
        if (group.destination == Destination::FieldInstruction &&
            (stack_.empty() || state().destination != Destination::FieldInstruction))
            symbolField(fields_[group.field]);
        if (group.field >= 0 && (stack_.empty() || state().field != group.field)) {
            const Field& field = fields_[group.field];
            if (field.replaced) {
                std::string text = "{\\f" + std::to_string(fontNumber(field.piece.font));
                // \fs counts half-points, so 12 points are written as \fs24.
                if (field.size > 0)
                    text += "\\fs" + std::to_string(field.size * 2);
                // The edit takes in both braces. Edits made inside the field have later starts, so
                // applyEdits() drops them in favour of this one.
                edits_.push_back({field.start, token.offset + 1,
                                  text + "\\uc1" + unicodeControls(field.piece.text) + "}"});
            }
        }
        return stack_.empty();
    }

    // SYMBOL code \f "Font" \s size: Word's way of inserting a symbol.
    void symbolField(Field& field)
    {
        static const QRegularExpression symbol(
            QStringLiteral("^\\s*SYMBOL\\s+(0x[0-9A-Fa-f]+|\\d+)(.*)$"),
            QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch match = symbol.match(fromWindows1252(field.instruction));
        if (!match.hasMatch())
            return;
        const QString switches = match.captured(2);
        // With these switches the number is a Unicode or Shift-JIS code and not one of the font's
        // own.
        if (switches.contains(QRegularExpression(QStringLiteral("\\\\[uUjJ]\\b"))))
            return;
        QString family = QStringLiteral("Symbol");
        static const QRegularExpression font(QStringLiteral("\\\\[fF]\\s*(?:\"([^\"]*)\"|(\\S+))"));
        // The first group is a name in quotes, which may hold spaces; the second is a bare word.
        // Without the switch the font is Symbol.
        if (const QRegularExpressionMatch named = font.match(switches); named.hasMatch())
            family = named.captured(1).isEmpty() ? named.captured(2) : named.captured(1);
        static const QRegularExpression size(QStringLiteral("\\\\[sS]\\s*(\\d+)"));
        if (const QRegularExpressionMatch sized = size.match(switches); sized.hasMatch())
            field.size = std::clamp(sized.captured(1).toInt(), 1, 1638);
        const QString number = match.captured(1);
        bool ok = false;
        const uint value = number.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
                               ? number.mid(2).toUInt(&ok, 16)
                               : number.toUInt(&ok);
        // A number too large for an unsigned int clears ok and the field is left.
        if (!ok || !converter_.isSymbolFont(family))
            return;
        // Codes are also written in the private range symbol fonts are mapped to: 0xF0B7, or
        // 61623, is code 0xB7, or 183.
        const int code = value >= 0xF000 && value <= 0xF0FF ? static_cast<int>(value - 0xF000)
                                                            : static_cast<int>(value);
        const DocumentPlace place{state().part, paragraphs_[state().part] + 1};
        if (code > 255) {
            converter_.report().noteLeft(family, -1, value, place);
            return;
        }
        field.piece = converter_.convertCode(family, code, place);
        field.replaced = field.piece.converted();
    }

    // A list level's text: its first unit is its length, then the level's characters up to ';'.
    void levelContent(const RtfToken& token)
    {
        const auto unit = [&](unsigned char byte, std::size_t start, std::size_t end) {
            if (skipping_ > 0) {
                --skipping_;
                // As in a run, the fallback bytes are added to the character before them, so that
                // they are replaced with it.
                if (!listLevel_.characters.empty())
                    listLevel_.characters.back().end = end;
            } else if (!listLevel_.lengthSeen) {
                listLevel_.lengthSeen = true;
            } else {
                levelCharacter(byte, start, end);
            }
        };
        if (token.kind == RtfToken::Kind::HexByte) {
            unit(token.byte, token.offset, token.offset + token.length);
        } else if (token.kind == RtfToken::Kind::Text) {
            for (std::size_t i = 0; i < token.length; ++i)
                unit(static_cast<unsigned char>(bytes_[token.offset + i]), token.offset + i,
                     token.offset + i + 1);
        }
    }

    void levelCharacter(char32_t character, std::size_t start, std::size_t end)
    {
        if (!listLevel_.lengthSeen) {
            listLevel_.lengthSeen = true;
            return;
        }
        if (character == ';')
            listLevel_.ended = true;
        if (!listLevel_.ended)
            listLevel_.characters.push_back({start, end, character});
    }

    // A bullet level whose font is a symbol font gets its character and its font changed. The
    // level's text counts its characters in its first byte, so only a bullet that stays one
    // character is converted.
    void endListLevel()
    {
        const ListLevel level = listLevel_;
        listLevel_ = ListLevel{};
        QString family;
        // Left alone without a report: a level of several characters or none, one that names no
        // font, and one whose font is not a symbol font. A fontToken that ends at 0 means that no
        // \f was read.
        if (level.characters.size() != 1 || level.fontToken.second == 0 || !symbolFont(level.font, family))
            return;
        const char32_t character = level.characters.front().character;
        const int code = character < 0x100 ? static_cast<int>(character)
                                           : SymbolTextConverter::codeOfCharacter(character);
        const DocumentPlace place{QStringLiteral("list table"), listLevels_};
        const std::optional<char32_t> equivalent =
            code >= 32 ? unicodeEquivalent(family, code, true) : std::nullopt;
        // The new text must be a single UTF-16 unit to agree with the stored length. A character
        // beyond 0xFFFF needs two, and the text presentation may add one of its own; both are
        // reported as left.
        if (!equivalent || *equivalent > 0xFFFF || textPresentation(*equivalent).size() != 1) {
            converter_.report().noteLeft(family, code, character, place);
            return;
        }
        const TextPiece piece = converter_.convertCode(family, code, place);
        edits_.push_back({level.characters.front().start, level.characters.front().end,
                          "\\uc1" + unicodeControls(piece.text)});
        // The level's own \f is overwritten, as its character cannot be put into a group with
        // another font.
        edits_.push_back({level.fontToken.first, level.fontToken.second,
                          "\\f" + std::to_string(fontNumber(piece.font)) + " "});
    }

    void fontTableWord(const RtfToken& token)
    {
        if (token.word == "f" && token.parameter) {
            // In a table whose entries have no braces, the next \f is what ends the entry before
            // it.
            fontEntryEnd();
            fontNumber_ = *token.parameter;
            fontCharset_ = 0;
            // Keeps the highest number in the table, so that numbers given out later do not meet
            // an existing one.
            maxFont_ = std::max(maxFont_, fontNumber_);
        } else if (token.word == "fcharset" && token.parameter) {
            fontCharset_ = *token.parameter;
        }
    }

    // The entry whose number and name have been read, when there is one.
    void fontEntryEnd()
    {
        // Reached from several places for one entry; resetting the number to -1 below makes the
        // further calls do nothing.
        if (fontNumber_ >= 0) {
            // The name ends at its semicolon; if there is none, find() gives npos and the whole of
            // it is taken.
            std::string name = fontName_.substr(0, fontName_.find(';'));
            QString family = fromWindows1252(name).trimmed();
            fonts_[fontNumber_] = {family, fontCharset_};
            if (!family.isEmpty())
                converter_.isSymbolFont(family);
        }
        fontNumber_ = -1;
        fontName_.clear();
    }

    long fontNumber(const QString& family)
    {
        const auto known = addedFonts_.constFind(family);
        if (known != addedFonts_.constEnd())
            return known.value();
        // One more than the highest number so far: 0 in a document without fonts, 12 where the
        // table goes up to 11.
        const long number = ++maxFont_;
        addedFonts_.insert(family, number);
        addedOrder_.push_back(family);
        return number;
    }

    void addFontEntries()
    {
        if (addedOrder_.empty())
            return;
        std::string entries;
        for (const QString& family : addedOrder_)
            entries += "{\\f" + std::to_string(addedFonts_.value(family)) + "\\fnil\\fcharset0 " +
                       fontNameRtf(family) + ";}";
        if (fontTableSeen_ && fontTableEnd_ > 0) {
            edits_.push_back({fontTableEnd_, fontTableEnd_, entries});
            return;
        }
        // A document without a font table gets one after its header's first control word.
        const std::size_t at = bytes_.find_first_of("\\{}", 1);
        const std::size_t after = bytes_.find_first_of("\\{}", at + 1);
        edits_.push_back({after, after, "{\\fonttbl" + entries + "}"});
    }

    std::string applyEdits()
    {
        // Needed because a field's edit is added after those inside it, and the font entries last
        // of all, though they stand near the start. The sort is stable, so edits with the same
        // start keep their order.
        std::stable_sort(edits_.begin(), edits_.end(),
                         [](const Edit& a, const Edit& b) { return a.start < b.start; });
        std::string result;
        result.reserve(bytes_.size() + edits_.size() * 16);
        std::size_t at = 0;
        for (const Edit& edit : edits_) {
            // An edit that begins within a range already replaced is dropped, which lets an outer
            // edit win over those it covers.
            if (edit.start < at)
                continue;
            result.append(bytes_.substr(at, edit.start - at));
            result += edit.text;
            at = edit.end;
        }
        result.append(bytes_.substr(at));
        return result;
    }

    struct Run
    {
        bool active = false;
        std::size_t start = 0;
        std::size_t end = 0;
        QString font;
        QString text;
    };

    std::string_view bytes_;
    RtfTokenizer tokens_;
    SymbolTextConverter& converter_;
    // Held by reference, so the function must outlive the walker; convertRtfDocument() uses the
    // walker only within its own call.
    const std::function<bool(double)>& keepGoing_;
    std::vector<GroupState> stack_;
    std::map<long, FontEntry> fonts_;
    std::vector<Field> fields_;
    std::vector<Edit> edits_;
    QHash<QString, int> paragraphs_;
    QHash<QString, long> addedFonts_;
    std::vector<QString> addedOrder_;
    // The place of the last \pnf token; two equal offsets mean that there is none to rewrite.
    std::pair<std::size_t, std::size_t> numberingFont_;
    struct ListLevel
    {
        struct Character
        {
            std::size_t start;
            std::size_t end;
            char32_t character;
        };
        long font = -1;
        std::pair<std::size_t, std::size_t> fontToken{0, 0};
        std::vector<Character> characters;
        bool lengthSeen = false;
        bool ended = false;
    };

    Run run_;
    ListLevel listLevel_;
    int listLevels_ = 0;
    long skipping_ = 0;
    long defaultFont_ = -1;
    long fontNumber_ = -1;
    long fontCharset_ = 0;
    long maxFont_ = -1;
    std::string fontName_;
    bool fontTableSeen_ = false;
    std::size_t fontTableDepth_ = 0; // the table's group's place in the stack, counted from 1
    // Stays 0 until the table closes, which addFontEntries() takes as there being none to add to.
    std::size_t fontTableEnd_ = 0;
};

} // namespace

std::string convertRtfDocument(std::string_view bytes, SymbolTextConverter& converter,
                               const std::function<bool(double)>& keepGoing)
{
    return RtfWalker(bytes, converter, keepGoing).convert();
}

} // namespace glyphwell
