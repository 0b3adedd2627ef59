/*
 * Moves the remembered settings between a struct and one section of the settings file, driven by
 * the table from rememberedKeys, whose entries pair a key name with a pointer to a member. Loading
 * and saving both visit that pointer and handle text, numbers and flags by type, so the two
 * directions follow the same table. Text is held as UTF-8 in memory and converted at the file.
 */
#include "core/settings/RememberedSettings.h"

#include "core/settings/ProfileFile.h"
#include "core/system/Windows1252.h"

#include <QList>
#include <algorithm>

namespace glyphwell {
namespace {

// Joins several lambdas into one callable, so that std::visit picks the handler by the type of the
// member pointer; a pointer type that fits no handler does not compile.
template <class... Handlers> struct Overloaded : Handlers...
{
    using Handlers::operator()...;
};
template <class... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;

} // namespace

std::string settingsValueOfText(const std::string& text)
{
    const QString characters = QString::fromStdString(text);
    // One character outside Windows-1252 puts the whole value in UTF-8, so a value does not mix
    // the two encodings.
    for (const char32_t character : characters.toUcs4())
        if (unicodeToWindows1252(character) < 0)
            return characters.toStdString();
    return toWindows1252(characters);
}

std::string textOfSettingsValue(const std::string& value)
{
    // Plain ASCII reads the same either way. A lone byte E9 is no UTF-8 and comes back changed, so
    // it is read as Windows-1252.
    const bool beyondAscii = std::any_of(
        value.begin(), value.end(), [](char c) { return static_cast<unsigned char>(c) > 127; });
    const QByteArray bytes = QByteArray::fromStdString(value);
    // Decoding replaces what is no UTF-8; a value that comes back the same was UTF-8.
    if (beyondAscii && QString::fromUtf8(bytes).toUtf8() == bytes)
        return value;
    return fromWindows1252(value).toStdString();
}

RememberedSettings loadRememberedSettings(const ProfileFile& file)
{
    return loadRememberedSettings(file.snapshot());
}

RememberedSettings loadRememberedSettings(const ProfileSnapshot& file)
{
    RememberedSettings settings;
    const RememberedSettings defaults;
    for (const RememberedKey& key : rememberedKeys())
        std::visit(
            Overloaded{
                [&](std::string RememberedSettings::*text) {
                    // readRaw tells a missing key from an empty one. The default is text already
                    // and must not pass through the decoding meant for stored bytes; the cut
                    // counts those bytes.
                    const std::optional<std::string> value =
                        file.readRaw(kRememberSection, key.name);
                    settings.*text =
                        value ? textOfSettingsValue(value->substr(0, ProfileSnapshot::kTextLimit))
                              : defaults.*text;
                },
                [&](int RememberedSettings::*number) {
                    settings.*number =
                        file.readInteger(kRememberSection, key.name, defaults.*number);
                },
                [&](bool RememberedSettings::*flag) {
                    settings.*flag = file.readBool(kRememberSection, key.name, defaults.*flag);
                },
            },
            key.field);
    return settings;
}

// One replacement of the file for all the keys: a save costs one write and flush, not one a
// key, and a reader (or a crash) never meets half of it.
void saveRememberedSettings(ProfileFile& file, const RememberedSettings& settings)
{
    std::vector<std::pair<std::string, std::string>> values;
    for (const RememberedKey& key : rememberedKeys())
        values.emplace_back(key.name,
                            std::visit(Overloaded{
                                           [&](std::string RememberedSettings::*text) {
                                               return settingsValueOfText(settings.*text);
                                           },
                                           [&](int RememberedSettings::*number) {
                                               return std::to_string(settings.*number);
                                           },
                                           [&](bool RememberedSettings::*flag) {
                                               // The handlers must share one return type, hence the
                                               // std::string around the literals; readBool reads 1
                                               // and 0 back.
                                               return std::string(settings.*flag ? "1" : "0");
                                           },
                                       },
                                       key.field));
    file.writeStrings(kRememberSection, values);
}

} // namespace glyphwell
