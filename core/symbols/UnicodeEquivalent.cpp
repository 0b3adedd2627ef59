/*
 * Tells which Unicode character a font's code stands for, and converts text, names and labels on
 * that basis. The table rows are unpacked once into one array per family, and look-ups end in
 * equivalent, which tries the family's table, then rules out other symbol fonts, then reads the
 * code as Windows-1252. Names and emoji presentation come from a build-time list first and from
 * ICU for the rest. The shared tables are function-local statics, built on first use and constant
 * afterwards.
 */
#include "core/symbols/UnicodeEquivalent.h"

#include <QList>
#include <algorithm>
#include <array>
#include <cstring>
#include <unicode/uchar.h>

#include "core/symbols/SymbolText.h"
#include "core/symbols/UnicodeNameTable.h"
#include "core/symbols/UnicodeTableRows.h"
#include "core/system/Windows1252.h"

namespace glyphwell {
namespace {

constexpr int kFirstTableCode = 32;
constexpr int kLastTableCode = 255;
// Marks a code without an equivalent. It must stay 0, since the arrays in FontTable start out
// zero-filled and only codes with a row are written.
constexpr char32_t kNoCodePoint = 0;
constexpr char32_t kTextPresentationSelector = 0xFE0E;
constexpr char32_t kReplacementCharacter = 0xFFFD;
// Symbol-font codes can also appear in text as private use characters, code plus 0xF000: U+F020 to
// U+F0FF.
constexpr char32_t kFirstPrivateUseCode = 0xF000 + kFirstTableCode;
constexpr char32_t kLastPrivateUseCode = 0xF000 + kLastTableCode;

// One font of the table, indexed by code, for a lookup without a search.
struct FontTable
{
    QString family;
    std::array<char32_t, kLastTableCode - kFirstTableCode + 1> codePoints{};
};

std::vector<FontTable> buildFontTables()
{
    std::vector<FontTable> tables;
    const char* family = nullptr;
    for (std::size_t i = 0; i < kUnicodeTableRowCount; ++i) {
        const UnicodeTableRow& row = kUnicodeTableRows[i];
        // A change of name starts a new table, so the rows of one family must stand together. If
        // they were split, fontTableFor would find only the first part.
        if (!family || std::strcmp(family, row.family) != 0) {
            family = row.family;
            tables.push_back(FontTable{QString::fromUtf8(family), {}});
        }
        // Needs row.code to be within 32 to 255, as the index is not checked: code 33 goes to slot
        // 1.
        tables.back().codePoints[static_cast<std::size_t>(row.code - kFirstTableCode)] =
            row.codePoint;
    }
    return tables;
}

const std::vector<FontTable>& fontTables()
{
    static const std::vector<FontTable> tables = buildFontTables();
    return tables;
}

// The pointer stays valid for the rest of the run, because the vector behind it does not change
// once it is built.
const FontTable* fontTableFor(const QString& family)
{
    for (const FontTable& table : fontTables()) {
        if (table.family.size() == family.size() &&
            table.family.compare(family, Qt::CaseInsensitive) == 0)
            return &table;
    }
    return nullptr;
}

bool isCode(int code)
{
    return code >= kFirstTableCode && code <= kLastTableCode;
}

std::optional<char32_t> tableEquivalent(const FontTable& table, int code)
{
    // Relies on equivalent having checked the code; outside 32 to 255 this would read beyond the
    // array.
    const char32_t codePoint = table.codePoints[static_cast<std::size_t>(code - kFirstTableCode)];
    if (codePoint == kNoCodePoint)
        return std::nullopt;
    return codePoint;
}

std::optional<char32_t> textFontEquivalent(int code)
{
    const char32_t character = windows1252ToUnicode(static_cast<unsigned char>(code));
    // DEL and the five bytes the code page leaves unassigned stand for no character.
    if (character == 0x7F || (character >= 0x80 && character <= 0x9F))
        return std::nullopt;
    return character;
}

std::optional<char32_t> equivalent(const FontTable* table, bool symbolFont, int code)
{
    // Must come before the table look-up, which indexes by code. It also turns the -1 from
    // codeOfCharacter into no equivalent.
    if (!isCode(code))
        return std::nullopt;
    // A table's answer is final: an empty slot means no equivalent and does not fall through to
    // Windows-1252.
    if (table != nullptr)
        return tableEquivalent(*table, code);
    if (symbolFont)
        return std::nullopt;
    return textFontEquivalent(code);
}

// The code a character of a symbol-font run stands for, or -1.
int codeOfCharacter(char32_t character)
{
    // U+F041 gives 0x41, which is code 65.
    if (character >= kFirstPrivateUseCode && character <= kLastPrivateUseCode)
        return static_cast<int>(character - 0xF000);
    // Any other character counts as its Windows-1252 byte, so "€" (U+20AC) is code 128. Bytes
    // below 32 are not codes and give -1.
    const int byte = unicodeToWindows1252(character);
    return isCode(byte) ? byte : -1;
}

// The character's entry in the names written at build time, or nullptr for a character that
// only ICU knows.
const UnicodeNameEntry* nameEntry(char32_t codePoint)
{
    const UnicodeNameEntry* const end = kUnicodeNameEntries + kUnicodeNameEntryCount;
    // The binary search needs the entries in ascending order of code point. It stops at the first
    // entry not below codePoint, which may be a different one, hence the comparison afterwards.
    const UnicodeNameEntry* const entry =
        std::lower_bound(kUnicodeNameEntries, end, codePoint,
                         [](const UnicodeNameEntry& e, char32_t c) { return e.codePoint < c; });
    return entry != end && entry->codePoint == codePoint ? entry : nullptr;
}

void appendCodePoint(QString& text, char32_t codePoint)
{
    // Code points above U+FFFF take two UTF-16 units: U+1F577 becomes D83D DD77.
    if (QChar::requiresSurrogates(codePoint)) {
        text.append(QChar(QChar::highSurrogate(codePoint)));
        text.append(QChar(QChar::lowSurrogate(codePoint)));
    } else {
        text.append(QChar(static_cast<char16_t>(codePoint)));
    }
}

} // namespace

const std::vector<UnicodeMapping>& unicodeMappings()
{
    static const std::vector<UnicodeMapping> mappings = [] {
        std::vector<UnicodeMapping> rows;
        rows.reserve(kUnicodeTableRowCount);
        for (std::size_t i = 0; i < kUnicodeTableRowCount; ++i) {
            const UnicodeTableRow& row = kUnicodeTableRows[i];
            rows.push_back({QString::fromUtf8(row.family), row.code, row.codePoint});
        }
        return rows;
    }();
    return mappings;
}

const std::vector<QString>& unicodeMappedFamilies()
{
    static const std::vector<QString> families = [] {
        std::vector<QString> names;
        for (const FontTable& table : fontTables())
            names.push_back(table.family);
        return names;
    }();
    return families;
}

bool hasUnicodeTable(const QString& family)
{
    return fontTableFor(family) != nullptr;
}

std::optional<char32_t> unicodeEquivalent(const QString& family, int code)
{
    const FontTable* table = fontTableFor(family);
    // The table makes the symbol flag irrelevant, so the font catalogue is consulted, through
    // isSymbolFamily, only for families without one.
    if (table != nullptr)
        return equivalent(table, false, code);
    return equivalent(nullptr, isSymbolFamily(family), code);
}

std::optional<char32_t> unicodeEquivalent(const QString& family, int code, bool symbolFont)
{
    return equivalent(fontTableFor(family), symbolFont, code);
}

QString noUnicodeEquivalentReason(const QString& family, int code, bool symbolFont)
{
    // The tests follow the order in equivalent, so the text names the branch that gave nothing.
    // Whether the code really lacks an equivalent is not checked here; the caller must know that
    // already.
    if (fontTableFor(family) != nullptr)
        return QStringLiteral("Code %1 of %2 has no Unicode equivalent").arg(code).arg(family);
    if (symbolFont)
        return QStringLiteral("%1 is a symbol font whose codes have no known Unicode equivalents")
            .arg(family);
    return QStringLiteral("Code %1 is a control character in %2, with no Unicode equivalent")
        .arg(code)
        .arg(family);
}

QString codePointLabel(char32_t codePoint)
{
    // Four is a minimum width: 0x41 gives "U+0041" and 0x1F577 gives "U+1F577".
    return QStringLiteral("U+%1")
        .arg(static_cast<uint>(codePoint), 4, 16, QLatin1Char('0'))
        .toUpper();
}

QString unicodeName(char32_t codePoint)
{
    // The names lie in one block of text, so each is cut out by its offset and length.
    if (const UnicodeNameEntry* entry = nameEntry(codePoint))
        return QString::fromLatin1(kUnicodeNameText + entry->nameOffset, entry->nameLength);
    char name[128];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = u_charName(static_cast<UChar32>(codePoint), U_UNICODE_CHAR_NAME, name,
                                      sizeof name, &status);
    // A name too long for the buffer counts as a failure, and a code point without a name has
    // length 0. Both give an empty string.
    if (U_FAILURE(status) || length <= 0)
        return {};
    return QString::fromLatin1(name, length);
}

bool prefersEmojiPresentation(char32_t codePoint)
{
    if (const UnicodeNameEntry* entry = nameEntry(codePoint))
        return entry->emojiPresentation;
    return u_hasBinaryProperty(static_cast<UChar32>(codePoint), UCHAR_EMOJI_PRESENTATION);
}

QString textPresentation(char32_t codePoint)
{
    QString text;
    appendCodePoint(text, codePoint);
    // U+FE0E asks for the text form. Only characters shown as emoji by default get it; the others
    // stay a single code point.
    if (prefersEmojiPresentation(codePoint))
        appendCodePoint(text, kTextPresentationSelector);
    return text;
}

SymbolTextConversion convertSymbolText(const QString& family, bool symbolFont, const QString& text,
                                       bool textPresentationSelectors)
{
    // Looked up once for the whole text, as each look-up walks the list of families.
    const FontTable* table = fontTableFor(family);
    SymbolTextConversion conversion;
    conversion.text.reserve(text.size());
    int position = 0;
    for (const char32_t character : text.toUcs4()) {
        // Positions count from 1 in whole code points, control characters included, since toUcs4
        // has already joined surrogate pairs.
        ++position;
        // Tabs and line breaks are layout rather than symbols. Without this step they would have
        // no code and be replaced below.
        if (character < 0x20) {
            appendCodePoint(conversion.text, character);
            continue;
        }
        const int code = codeOfCharacter(character);
        const std::optional<char32_t> codePoint = equivalent(table, symbolFont, code);
        if (!codePoint) {
            // The recorded code is -1 when the character stands for no code at all, otherwise a
            // code without an equivalent. U+FFFD holds its place in the converted text.
            conversion.unconverted.push_back({position, code, character});
            appendCodePoint(conversion.text, kReplacementCharacter);
        } else if (textPresentationSelectors) {
            conversion.text.append(textPresentation(*codePoint));
        } else {
            appendCodePoint(conversion.text, *codePoint);
        }
    }
    return conversion;
}

} // namespace glyphwell
