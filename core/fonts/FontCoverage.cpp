#include "core/fonts/FontCoverage.h"

#include <QByteArray>
#include <QHash>
#include <fontconfig/fontconfig.h>
#include <future>
#include <mutex>
#include <vector>

#include "core/fonts/FontconfigHandles.h"

namespace glyphwell {
namespace {

using fontconfig::FontSet;
using fontconfig::Pattern;

// A font with a symbol cmap lists its codes both at U+F020 on and at the Latin-1 characters
// they stand on, which it does not draw as text; such a font covers nothing here.
constexpr FcChar32 kFirstSymbolCode = 0xF020;

bool isColourFont(FcPattern* font)
{
    FcBool colour = FcFalse;
    return FcPatternGetBool(font, FC_COLOR, 0, &colour) == FcResultMatch && colour;
}

bool supportsLanguage(FcPattern* font, const QByteArray& language)
{
    FcLangSet* languages = nullptr;
    return !language.isEmpty() &&
           FcPatternGetLangSet(font, FC_LANG, 0, &languages) == FcResultMatch && languages &&
           FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>(language.constData())) !=
               FcLangDifferentLang;
}

QString stringOf(FcPattern* font, const char* object)
{
    FcChar8* text = nullptr;
    if (FcPatternGetString(font, object, 0, &text) != FcResultMatch || !text)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

CoveringFont describe(FcPattern* font)
{
    CoveringFont covering;
    if (!font)
        return covering;
    covering.family = stringOf(font, FC_FAMILY);
    covering.file = stringOf(font, FC_FILE);
    FcPatternGetInteger(font, FC_INDEX, 0, &covering.faceIndex);
    covering.colour = isColourFont(font);
    FcBool variable = FcFalse;
    covering.variable =
        FcPatternGetBool(font, FC_VARIABLE, 0, &variable) == FcResultMatch && variable;
    return covering;
}

// A font that may cover characters, with what the walk asks of every font read out beforehand.
struct Candidate
{
    FcPattern* font;
    FcCharSet* charset;
    bool colour;
};

// Every installed font that draws characters as text, in fontconfig's order for the desktop's
// sans-serif, and the desktop's language. One sort serves every character: a match per
// character costs as much as the sort (about a millisecond with 2,000 families), a walk down the
// sorted fonts microseconds.
struct CoverageOrder
{
    FontSet fonts; // owns the candidates' patterns
    std::vector<Candidate> candidates;
    QByteArray language;
};

CoverageOrder sortFonts()
{
    CoverageOrder order;
    if (!FcInit())
        return order;
    const Pattern pattern(FcPatternCreate());
    if (!pattern)
        return order;
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcChar8* language = nullptr;
    if (FcPatternGetString(pattern.get(), FC_LANG, 0, &language) == FcResultMatch && language)
        order.language = reinterpret_cast<const char*>(language);
    FcResult result = FcResultNoMatch;
    order.fonts.reset(FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
    if (!order.fonts)
        return order;
    order.candidates.reserve(static_cast<std::size_t>(order.fonts->nfont));
    for (int i = 0; i < order.fonts->nfont; ++i) {
        FcPattern* font = order.fonts->fonts[i];
        FcCharSet* charset = nullptr;
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch || !charset ||
            FcCharSetHasChar(charset, kFirstSymbolCode))
            continue;
        order.candidates.push_back({font, charset, isColourFont(font)});
    }
    return order;
}

// Sorted by the first to ask, the others waiting; kept for the run, as the installed fonts are.
const CoverageOrder& coverageOrder()
{
    static const CoverageOrder order = sortFonts();
    return order;
}

// fontconfig puts the covering fonts first when the character is in its query, and among them
// the first that supports the desktop's language ahead of the rest (a symbol font that declares
// no language, such as OpenSymbol, after Symbola); the walk ranks them the same way.
CoveringFont findCoveringFont(char32_t character)
{
    const CoverageOrder& order = coverageOrder();
    const Candidate* firstPlain = nullptr;
    const Candidate* firstColour = nullptr;
    for (const Candidate& candidate : order.candidates) {
        if (!FcCharSetHasChar(candidate.charset, character))
            continue;
        if (candidate.colour) {
            if (!firstColour)
                firstColour = &candidate;
            continue;
        }
        if (supportsLanguage(candidate.font, order.language))
            return describe(candidate.font);
        if (!firstPlain)
            firstPlain = &candidate;
    }
    const Candidate* chosen = firstPlain ? firstPlain : firstColour;
    return describe(chosen ? chosen->font : nullptr);
}

} // namespace

CoveringFont fontCoveringCharacter(char32_t character)
{
    static std::mutex mutex;
    static QHash<char32_t, CoveringFont> known;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        const auto found = known.constFind(character);
        if (found != known.constEnd())
            return *found;
    }
    const CoveringFont font = findCoveringFont(character);
    const std::lock_guard<std::mutex> lock(mutex);
    known.insert(character, font);
    return font;
}

QString familyCoveringCharacter(char32_t character)
{
    return fontCoveringCharacter(character).family;
}

void startPreparingFontCoverage()
{
    // Waited for, if still running, when the program's statics are destroyed.
    static std::future<void> sorting;
    if (!sorting.valid())
        sorting = std::async(std::launch::async, [] { coverageOrder(); });
}

} // namespace glyphwell
