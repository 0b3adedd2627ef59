/*
 * Keeps a short list of recently copied symbols in a settings file, each as one text value under a
 * numbered key, newest first. Adding a symbol loads the list, puts the symbol in front and turns
 * the result into key values, all inside one updateStrings call. Font names are UTF-8 in memory
 * and are converted on the way to and from the file. Entries that fail to load are passed over, so
 * the next write of the loaded list drops them.
 */
#include "core/settings/RecentSymbols.h"

#include <QString>
#include <algorithm>
#include <cstdio>

#include "core/fonts/FontNameResolution.h"
#include "core/settings/ProfileFile.h"
#include "core/settings/RememberedSettings.h"

namespace glyphwell {
namespace {

constexpr int kBoldFlag = 1;
constexpr int kItalicFlag = 2;

// Takes digits alone, no sign or blank. The limit of four keeps value at or below 9999, so it
// cannot overflow before the range check.
std::optional<int> wholeNumber(const std::string& text, int low, int high)
{
    if (text.empty() || text.size() > 4)
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

std::optional<Rgb> colourOf(const std::string& text)
{
    if (text.size() != 6)
        return std::nullopt;
    Rgb colour = 0;
    for (const char c : text) {
        int digit = 0;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            return std::nullopt;
        // Each digit shifts the earlier ones up four bits: "FF8000" gives 0xFF8000.
        colour = (colour << 4) | static_cast<Rgb>(digit);
    }
    return colour;
}

// Splits off the last `count` fields; the rest, semicolons and all, is the first field.
std::optional<std::vector<std::string>> splitFromEnd(const std::string& text, int count)
{
    std::vector<std::string> fields(static_cast<std::size_t>(count) + 1);
    std::size_t end = text.size();
    for (int i = count; i > 0; --i) {
        // Searches before the separator found last. With end at 0 nothing is left, and end - 1
        // would wrap round and search the whole text again.
        const std::size_t separator = end == 0 ? std::string::npos : text.rfind(';', end - 1);
        if (separator == std::string::npos)
            return std::nullopt;
        fields[static_cast<std::size_t>(i)] = text.substr(separator + 1, end - separator - 1);
        end = separator;
    }
    // With count 4, "A;B;74;14;FF0000;1" leaves "A;B" here as the name.
    fields[0] = text.substr(0, end);
    return fields;
}

std::string keyOf(int position)
{
    return std::to_string(position);
}

// The program writes the face name the grid uses, which no family name outgrows; a longer
// name, or one with characters that are no text, is damage (a hand edit, another program's
// bytes), and would cost the window dearly to look up and draw.
bool isFontNameOfAnEntry(const std::string& name)
{
    const QString text = QString::fromStdString(name);
    // Counts code points, not UTF-16 units, so a character stored as a surrogate pair counts once
    // against the limit.
    const QList<uint> characters = text.toUcs4();
    if (characters.isEmpty() || characters.size() > kFaceNameLimit)
        return false;
    return std::all_of(characters.begin(), characters.end(),
                       [](uint c) { return QChar::isPrint(static_cast<char32_t>(c)); });
}

} // namespace

std::string recentEntryText(const RecentSymbol& symbol)
{
    // Room for six digits and the terminating zero; the mask below keeps higher bits from making
    // the text longer.
    char colour[8];
    std::snprintf(colour, sizeof colour, "%06X",
                  static_cast<unsigned>(symbol.format.color & 0xFFFFFFu));
    const int flags =
        (symbol.format.bold ? kBoldFlag : 0) | (symbol.format.italic ? kItalicFlag : 0);
    return symbol.format.fontName + ';' + std::to_string(symbol.code) + ';' +
           std::to_string(symbol.format.size) + ';' + colour + ';' + std::to_string(flags);
}

std::optional<RecentSymbol> parseRecentEntry(const std::string& text)
{
    // An emptied key has no separators and fails here, so the positions that recentValues clears
    // read as absent.
    const auto fields = splitFromEnd(text, 4);
    if (!fields || (*fields)[0].empty())
        return std::nullopt;
    const auto code = wholeNumber((*fields)[1], kFirstCode, kLastCode);
    const auto size = wholeNumber((*fields)[2], 1, 255);
    const auto colour = colourOf((*fields)[3]);
    // The upper bound is 3, both flags together; a larger number rejects the entry instead of
    // losing its unknown bits.
    const auto flags = wholeNumber((*fields)[4], 0, kBoldFlag | kItalicFlag);
    if (!code || !size || !colour || !flags)
        return std::nullopt;
    RecentSymbol symbol;
    symbol.format.fontName = (*fields)[0];
    symbol.format.size = *size;
    symbol.format.color = *colour;
    symbol.format.bold = (*flags & kBoldFlag) != 0;
    symbol.format.italic = (*flags & kItalicFlag) != 0;
    symbol.code = *code;
    return symbol;
}

std::vector<RecentSymbol> withRecent(std::vector<RecentSymbol> list, const RecentSymbol& symbol)
{
    // With 16 entries and a new symbol, the first 15 follow it and the last falls off. Copying a
    // listed symbol again moves it to the front with its new format, and the others stay.
    std::vector<RecentSymbol> result{symbol};
    for (const RecentSymbol& older : list) {
        if (static_cast<int>(result.size()) == kRecentLimit)
            break;
        if (!older.sameSymbol(symbol))
            result.push_back(older);
    }
    return result;
}

std::vector<RecentSymbol> loadRecentSymbols(const ProfileFile& file)
{
    return loadRecentSymbols(file.snapshot());
}

std::vector<RecentSymbol> loadRecentSymbols(const ProfileSnapshot& file)
{
    std::vector<RecentSymbol> list;
    for (int position = 1; position <= kRecentLimit; ++position) {
        const auto value = file.readRaw(kRecentSection, keyOf(position));
        // A gap does not end the list: later positions are still read and move up.
        if (!value)
            continue;
        auto symbol = parseRecentEntry(*value);
        if (!symbol)
            continue;
        // Decoding comes before the checks below, which work on text: the name limit counts
        // characters, and a font name stored in two encodings can still be recognised as a repeat.
        symbol->format.fontName = textOfSettingsValue(symbol->format.fontName);
        if (!isFontNameOfAnEntry(symbol->format.fontName))
            continue;
        const bool repeated = std::any_of(
            list.begin(), list.end(), [&](const RecentSymbol& s) { return s.sameSymbol(*symbol); });
        if (!repeated)
            list.push_back(*symbol);
    }
    return list;
}

namespace {

// The keys that make the file's list the one given; a key beyond the list that the file
// holds is emptied.
ProfileValues recentValues(const std::vector<RecentSymbol>& list, const ProfileSnapshot& before)
{
    ProfileValues values;
    for (const RecentSymbol& symbol : list) {
        RecentSymbol stored = symbol;
        stored.format.fontName = settingsValueOfText(symbol.format.fontName);
        values.emplace_back(keyOf(static_cast<int>(values.size()) + 1), recentEntryText(stored));
    }
    // With 3 symbols over a file that holds keys 1 to 5, keys 4 and 5 are emptied and 6 to 16 are
    // not added.
    for (int position = static_cast<int>(values.size()) + 1; position <= kRecentLimit; ++position) {
        if (before.readRaw(kRecentSection, keyOf(position)))
            values.emplace_back(keyOf(position), std::string());
    }
    return values;
}

} // namespace

// Uses updateStrings and not writeStrings because the keys to empty depend on what the file holds
// at that moment.
void saveRecentSymbols(ProfileFile& file, const std::vector<RecentSymbol>& list)
{
    // One replacement of the file for the whole list, so that a crash never leaves it half
    // shifted.
    file.updateStrings(kRecentSection,
                       [&list](const ProfileSnapshot& now) { return recentValues(list, now); });
}

void rememberRecentSymbol(ProfileFile& file, const RecentSymbol& symbol)
{
    // The list is read and written back under the file's lock: a symbol another running copy
    // has just added stays in it.
    file.updateStrings(kRecentSection, [&symbol](const ProfileSnapshot& now) {
        // Starts from now and not from a list loaded earlier; the same snapshot then shows which
        // surplus keys to empty.
        return recentValues(withRecent(loadRecentSymbols(now), symbol), now);
    });
}

// The font name must be UTF-8, as loadRecentSymbols gives it, because fromStdString decodes it
// that way.
QString recentCaption(const RecentSymbol& symbol)
{
    QString caption = QString::fromStdString(symbol.format.fontName) + QLatin1Char(' ') +
                      QString::number(symbol.code) + QStringLiteral(", ") +
                      QString::number(symbol.format.size) + QStringLiteral(" pt");
    if (symbol.format.bold)
        caption += QStringLiteral(", bold");
    if (symbol.format.italic)
        caption += QStringLiteral(", italic");
    return caption;
}

} // namespace glyphwell
