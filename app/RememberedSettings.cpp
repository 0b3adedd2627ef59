/*
 * Loads and saves the remembered settings by walking one key table in both directions, with
 * std::visit picking the text, integer or flag call from the type of each key's member pointer. A
 * key added to the table is therefore handled here without a change, while a new member type needs
 * a lambda in both visits. Texts pass through QString on the way between the two encodings.
 */
#include "app/RememberedSettings.h"

#include "platform/ProfileFile.h"
#include "platform/Windows1252.h"

namespace glyphwell {
namespace {

// Merges the lambdas into one callable for std::visit; without the using line, a call would be
// ambiguous between the operators inherited from several bases.
template <class... Handlers> struct Overloaded : Handlers...
{
    using Handlers::operator()...;
};
template <class... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;

} // namespace

RememberedSettings loadRememberedSettings(const ProfileFile& file)
{
    RememberedSettings settings;
    // Supplies the fallback passed with each read, so the default values stay in the member
    // initialisers alone.
    const RememberedSettings defaults;
    for (const RememberedKey& key : rememberedKeys())
        std::visit(
            Overloaded{
                [&](std::string RememberedSettings::*text) {
                    settings.*text =
                        fromWindows1252(
                            file.readString(kRememberSection, key.name,
                                            toWindows1252(QString::fromStdString(defaults.*text))))
                            .toStdString();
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

void saveRememberedSettings(ProfileFile& file, const RememberedSettings& settings)
{
    for (const RememberedKey& key : rememberedKeys())
        std::visit(Overloaded{
                       [&](std::string RememberedSettings::*text) {
                           file.writeString(kRememberSection, key.name,
                                            toWindows1252(QString::fromStdString(settings.*text)));
                       },
                       [&](int RememberedSettings::*number) {
                           file.writeInteger(kRememberSection, key.name, settings.*number);
                       },
                       [&](bool RememberedSettings::*flag) {
                           file.writeBool(kRememberSection, key.name, settings.*flag);
                       },
                   },
                   key.field);
}

} // namespace glyphwell
