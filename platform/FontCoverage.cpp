#include "platform/FontCoverage.h"

#include <QHash>
#include <fontconfig/fontconfig.h>
#include <vector>

#include "platform/FontconfigHandles.h"

namespace glyphwell {
namespace {

using fontconfig::FontSet;
using fontconfig::Pattern;

// A font with a symbol cmap lists its codes both at U+F020 on and at the Latin-1 characters
// they stand on, which it does not draw as text; such a font covers nothing here.
constexpr FcChar32 kFirstSymbolCode = 0xF020;

bool covers(FcPattern* font, char32_t character)
{
    FcCharSet* charset = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) == FcResultMatch && charset &&
           FcCharSetHasChar(charset, character) && !FcCharSetHasChar(charset, kFirstSymbolCode);
}

bool isColourFont(FcPattern* font)
{
    FcBool colour = FcFalse;
    return FcPatternGetBool(font, FC_COLOR, 0, &colour) == FcResultMatch && colour;
}

QString familyOf(FcPattern* font)
{
    FcChar8* family = nullptr;
    if (FcPatternGetString(font, FC_FAMILY, 0, &family) != FcResultMatch || !family)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(family));
}

Pattern coveragePattern(char32_t character)
{
    Pattern pattern(FcPatternCreate());
    FcCharSet* charset = FcCharSetCreate();
    FcCharSetAddChar(charset, character);
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, charset);
    FcCharSetDestroy(charset);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

// Plain fonts that answered before, newest first: most equivalents of one symbol font are covered
// by the same font, and asking its character set is far cheaper than a match over every font
// (about a millisecond at 2,000 families).
struct Answered
{
    QString family;
    Pattern font;
};
std::vector<Answered>& answered()
{
    static std::vector<Answered> fonts;
    return fonts;
}

QString remember(FcPattern* font)
{
    const QString family = familyOf(font);
    FcPatternReference(font);
    answered().insert(answered().begin(), Answered{family, Pattern(font)});
    return family;
}

QString findCoveringFamily(char32_t character)
{
    if (!FcInit())
        return {};
    for (const Answered& font : answered()) {
        if (covers(font.font.get(), character))
            return font.family;
    }
    const Pattern pattern = coveragePattern(character);
    FcResult result = FcResultNoMatch;
    // The best match usually covers the character; the sorted list is the slower way round.
    const Pattern best(FcFontMatch(nullptr, pattern.get(), &result));
    if (best && covers(best.get(), character) && !isColourFont(best.get()))
        return remember(best.get());
    const FontSet sorted(FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
    if (!sorted)
        return {};
    QString colourFamily;
    for (int i = 0; i < sorted->nfont; ++i) {
        FcPattern* font = sorted->fonts[i];
        if (!covers(font, character))
            continue;
        if (!isColourFont(font))
            return remember(font);
        if (colourFamily.isEmpty())
            colourFamily = familyOf(font);
    }
    return colourFamily;
}

} // namespace

QString familyCoveringCharacter(char32_t character)
{
    // The GUI thread asks; the answers hold for the run, as the installed fonts do.
    static QHash<char32_t, QString> known;
    const auto found = known.constFind(character);
    if (found != known.constEnd())
        return *found;
    const QString family = findCoveringFamily(character);
    known.insert(character, family);
    return family;
}

} // namespace glyphwell
