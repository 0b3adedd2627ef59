/*
 * Resolves a font name to an installed family in two passes over a list of names: an exact match
 * first, then a prefix match for names that may have been cut. The list comes either from the
 * caller or from fontconfig, which is asked anew on each lookup, so nothing is kept between calls.
 */
#include "core/fonts/FontNameResolution.h"

#include <QString>

#include "core/fonts/FontconfigHandles.h"
#include "core/system/Utf8Cut.h"

namespace glyphwell {
namespace {

bool startsWith(const QString& text, const QString& prefix)
{
    return text.startsWith(prefix, Qt::CaseInsensitive);
}

// Every family name fontconfig knows, in its order: each face's names, localised ones too.
std::vector<std::string> fontconfigFamilies()
{
    const fontconfig::Pattern pattern(FcPatternCreate());
    const fontconfig::ObjectSet objects(FcObjectSetBuild(FC_FAMILY, nullptr));
    if (!pattern || !objects)
        return {};
    const fontconfig::FontSet faces(FcFontList(nullptr, pattern.get(), objects.get()));
    std::vector<std::string> names;
    if (!faces)
        return names;
    for (int i = 0; i < faces->nfont; ++i) {
        FcChar8* family = nullptr;
        // A face can carry several family names, so n counts up until fontconfig reports no
        // further match. The strings belong to the pattern and are copied before the font set is
        // released.
        for (int n = 0; FcPatternGetString(faces->fonts[i], FC_FAMILY, n, &family) == FcResultMatch;
             ++n)
            names.emplace_back(reinterpret_cast<const char*>(family));
    }
    return names;
}

} // namespace

std::optional<std::string> familyDenotedBy(const std::string& name,
                                           const std::vector<std::string>& families)
{
    if (name.empty())
        return std::nullopt;
    const QString wanted = QString::fromStdString(name);
    for (const std::string& family : families)
        if (QString::fromStdString(family).compare(wanted, Qt::CaseInsensitive) == 0)
            return family;
    // Only a name of exactly 31 characters can be a cut one; with 30 or 32, a missing exact match
    // is final. Characters are counted, not bytes, so accented names qualify too.
    if (utf8CharacterCount(name) != kFaceNameLimit)
        return std::nullopt;
    std::optional<std::string> first;
    QString firstKey;
    for (const std::string& family : families) {
        const QString candidate = QString::fromStdString(family);
        if (!startsWith(candidate, wanted))
            continue;
        const QString key = candidate.toCaseFolded();
        // The smallest case-folded name wins, whatever the enumeration order: of two candidates
        // continuing with "Bold" and "Alt", the latter is returned. The strict comparison keeps
        // the earlier of two equal keys.
        if (!first || key < firstKey) {
            first = family;
            firstKey = key;
        }
    }
    return first;
}

std::optional<std::string> installedFamilyNamed(const std::string& name)
{
    if (name.empty())
        return std::nullopt;
    return familyDenotedBy(name, fontconfigFamilies());
}

} // namespace glyphwell
