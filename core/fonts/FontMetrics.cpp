/*
 * Finds the font file fontconfig picks for a requested name, weight and slant, opens it with
 * FreeType, and answers from it the size, advance and outline of single characters. A request goes
 * through a cache of opened faces first; on a miss the file is looked up, opened and its symbol
 * traits, vertical extents and missing styles are recorded beside the face. Each query then sets
 * the size and charmap it needs before loading a glyph, because the face is shared and keeps
 * whatever the previous query set. A font that cannot be opened is remembered as null, and the
 * queries answer it with default or empty results.
 */
#include "core/fonts/FontMetrics.h"

#include <cmath>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <initializer_list>
#include <map>
#include <memory>
#include <tuple>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include "core/fonts/FontCatalogue.h"
#include "core/fonts/FontNameResolution.h"
#include "core/system/Windows1252.h"

namespace glyphwell {
namespace {

struct FaceFile
{
    std::string path;
    int index = 0;
    std::string family; // the family fontconfig chose
};

// Yields an empty path when fontconfig cannot start or matches nothing, which face() treats as a
// font that cannot be loaded. A match is the closest installed font and may belong to another
// family than the one requested, hence the family read back from it.
FaceFile findFaceFile(const std::string& requested, int weight, bool italic)
{
    if (!FcInit())
        return {};
    // A face name cut to 31 characters matches no family by itself.
    const std::string family = installedFamilyNamed(requested).value_or(requested);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // Weights collapse to two classes, so 500 asks for regular and 600 for bold. The same
    // threshold of 600 forms the cache key and decides on synthetic bold in face(); the three have
    // to agree.
    FcPatternAddInteger(pattern, FC_WEIGHT, weight >= 600 ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FaceFile found;
    if (match) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            found.path = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &found.index);
        FcChar8* matchedFamily = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
            matchedFamily)
            found.family = reinterpret_cast<const char*>(matchedFamily);
        // The file and family strings belong to the match, so they are copied into the result
        // before it is released.
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return found;
}

// Owns its FreeType face and closes it on destruction, so it is held by unique_ptr and not copied.
// Both extents are stored as positive distances from the baseline.
struct LoadedFace
{
    FT_Face face = nullptr;
    bool symbolFont = false;    // the catalogue's answer for the face's family
    bool symbolCharmap = false; // where its glyphs are found
    int ascender = 0;           // font units
    int descender = 0;
    // The request asks for a style the face lacks: the rasteriser synthesises it.
    bool syntheticBold = false;
    bool syntheticItalic = false;
    ~LoadedFace()
    {
        if (face)
            FT_Done_Face(face);
    }
};

class FreeTypeFontMetrics : public FontMetricsSource
{
public:
    // If FreeType fails to start, library_ stays null and face() loads nothing.
    FreeTypeFontMetrics() { FT_Init_FreeType(&library_); }
    // Faces are kept for the life of the process; the library is never shut down because
    // statics are destroyed in no useful order.

    CharacterMetrics measure(const FontRequest& request, int code) const override
    {
        CharacterMetrics metrics;
        LoadedFace* loaded = face(request);
        if (!loaded || request.height <= 0)
            return metrics;
        FT_Face face = loaded->face;
        metrics.symbolFont = loaded->symbolFont;
        metrics.emPixels = emForCellHeight(request.height, face->units_per_EM, loaded->ascender,
                                           loaded->descender);
        const double scale = metrics.emPixels / face->units_per_EM;
        // Ascent and descent are rounded separately, so the cell can differ from the requested
        // height by a pixel: with 1024 units per em, 512 up and 512 down, a height of 15 gives 7.5
        // each, rounded to 8 and 8, a cell of 16.
        metrics.ascent = static_cast<int>(std::lround(loaded->ascender * scale));
        metrics.cellHeight =
            metrics.ascent + static_cast<int>(std::lround(loaded->descender * scale));

        // At 72 dpi a point is a pixel, so the size is the em in 64ths of a pixel; a width of 0
        // means the same as the height.
        FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(metrics.emPixels * 64)), 72,
                         72);
        const FT_UInt glyph = glyphIndex(*loaded, code);
        // The advance comes in 64ths of a pixel and is rounded to the nearest whole one: 480 (7.5
        // pixels) plus 32, shifted by 6, gives 8. A glyph that fails to load leaves the default
        // advance.
        if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) == 0)
            metrics.advance = static_cast<int>((face->glyph->advance.x + 32) >> 6);
        return metrics;
    }

    GlyphOutline outline(const FontRequest& request, int code, double emPixels) const override
    {
        GlyphOutline outline;
        LoadedFace* loaded = face(request);
        // Written as a negation so that a NaN size is turned away as well.
        if (!loaded || !(emPixels > 0) || emPixels > kLargestOutlineEm)
            return outline;
        FT_Face face = loaded->face;
        // Loaded larger than asked and scaled down, so that the 26.6 fixed point of the
        // outline keeps a precision far below a pixel.
        if (FT_Set_Char_Size(face, 0,
                             static_cast<FT_F26Dot6>(std::lround(emPixels * kOutlineScale)), 72,
                             72) != 0 ||
            FT_Load_Glyph(face, glyphIndex(*loaded, code),
                          FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
            return outline;
        // Both styles alter the loaded glyph in place, so they come after the load and before the
        // outline is read.
        if (loaded->syntheticBold)
            FT_GlyphSlot_Embolden(face->glyph);
        if (loaded->syntheticItalic)
            FT_GlyphSlot_Oblique(face->glyph);
        decompose(face->glyph->outline, outline);
        return outline;
    }

    bool hasGlyph(const FontRequest& request, int code) const override
    {
        const LoadedFace* loaded = face(request);
        if (!loaded)
            return false;
        // Index 0 is the font's missing-glyph shape, which measure() and outline() would still
        // use. The size of 64 pixels serves only the trial load.
        const FT_UInt glyph = glyphIndex(*loaded, code);
        // A glyph of a damaged font that FreeType cannot load would draw as nothing.
        return glyph != 0 && FT_Set_Char_Size(loaded->face, 0, 64 * 64, 72, 72) == 0 &&
               FT_Load_Glyph(loaded->face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0;
    }

private:
    // An em of 20 is loaded as 20 * 1024 = 20480, that is 320 pixels, and a coordinate of 1024
    // comes back as 1 pixel.
    static constexpr double kOutlineScale = 64.0 * 16; // 26.6 units per pixel, oversampled
    // FreeType keeps the pixels per em, here 16 times the em, in 16 bits.
    static constexpr double kLargestOutlineEm = 4000;

    // FreeType announces the start of a contour but not its end, so a Close is added before each
    // MoveTo except the first, and once after the last contour. The y axis is flipped, from
    // FreeType's upward to downward.
    static void decompose(const FT_Outline& source, GlyphOutline& outline)
    {
        using Verb = GlyphOutline::Verb;
        struct Sink
        {
            GlyphOutline& outline;
            void add(Verb verb, std::initializer_list<const FT_Vector*> points)
            {
                outline.verbs.push_back(verb);
                for (const FT_Vector* point : points)
                    outline.points.push_back({point->x / kOutlineScale, -point->y / kOutlineScale});
            }
        };
        FT_Outline_Funcs funcs{};
        funcs.move_to = [](const FT_Vector* to, void* user) {
            Sink& sink = *static_cast<Sink*>(user);
            if (!sink.outline.verbs.empty())
                sink.outline.verbs.push_back(Verb::Close);
            sink.add(Verb::MoveTo, {to});
            return 0;
        };
        funcs.line_to = [](const FT_Vector* to, void* user) {
            static_cast<Sink*>(user)->add(Verb::LineTo, {to});
            return 0;
        };
        funcs.conic_to = [](const FT_Vector* control, const FT_Vector* to, void* user) {
            static_cast<Sink*>(user)->add(Verb::QuadTo, {control, to});
            return 0;
        };
        funcs.cubic_to = [](const FT_Vector* control1, const FT_Vector* control2,
                            const FT_Vector* to, void* user) {
            static_cast<Sink*>(user)->add(Verb::CubicTo, {control1, control2, to});
            return 0;
        };
        Sink sink{outline};
        FT_Outline outlineCopy = source; // the decomposer takes a non-const outline
        // A failure midway drops the points gathered so far, so no partial shape is returned.
        if (FT_Outline_Decompose(&outlineCopy, &funcs, &sink) != 0) {
            outline = GlyphOutline{};
            return;
        }
        if (!outline.verbs.empty())
            outline.verbs.push_back(Verb::Close);
        outline.evenOddFill = (source.flags & FT_OUTLINE_EVEN_ODD_FILL) != 0;
    }

    static FT_UInt glyphIndex(const LoadedFace& loaded, int code)
    {
        if (code > 0xFF) {
            // A Unicode character, such as a stand-in's, in a font that covers it.
            FT_Select_Charmap(loaded.face, FT_ENCODING_UNICODE);
            return FT_Get_Char_Index(loaded.face, FT_ULong(code));
        }
        const auto byte = static_cast<unsigned char>(code);
        if (loaded.symbolCharmap) {
            // Symbol fonts keep their codes in the private-use page, some at the code itself.
            FT_Select_Charmap(loaded.face, FT_ENCODING_MS_SYMBOL);
            // Code 0x61 is looked up at 0xF061 first, then at 0x61.
            if (const FT_UInt glyph = FT_Get_Char_Index(loaded.face, 0xF000 + byte))
                return glyph;
            return FT_Get_Char_Index(loaded.face, byte);
        }
        // A symbol font without a symbol cmap is drawn with the code as its character, as
        // every other symbol font is.
        FT_Select_Charmap(loaded.face, FT_ENCODING_UNICODE);
        // In a text font the byte is read as Windows-1252, so 0x80 becomes U+20AC, the euro sign;
        // in a symbol font it stays U+0080.
        return FT_Get_Char_Index(loaded.face,
                                 loaded.symbolFont ? char16_t(byte) : windows1252ToUnicode(byte));
    }

    // The pointer stays valid for as long as this object lives, since entries are not removed.
    // Failures are stored too, as null, so a font that cannot be opened is searched for once per
    // key.
    LoadedFace* face(const FontRequest& request) const
    {
        const auto key = std::make_tuple(request.faceName, request.weight >= 600, request.italic);
        auto found = faces_.find(key);
        if (found != faces_.end())
            return found->second.get();
        auto loaded = std::make_unique<LoadedFace>();
        const FaceFile file = findFaceFile(request.faceName, request.weight, request.italic);
        // The units per em are a divisor in measure(), so a face reporting none, as bitmap-only
        // ones do, is refused.
        if (library_ && !file.path.empty() &&
            FT_New_Face(library_, file.path.c_str(), file.index, &loaded->face) == 0 &&
            loaded->face->units_per_EM > 0) {
            FT_Face face = loaded->face;
            for (int i = 0; i < face->num_charmaps; ++i) {
                if (face->charmaps[i]->encoding == FT_ENCODING_MS_SYMBOL)
                    loaded->symbolCharmap = true;
            }
            // Asked for the family that was matched, not the one requested: a text font standing
            // in for an absent symbol font must be read as text.
            loaded->symbolFont = isSymbolFont(file.family);
            loaded->syntheticBold =
                request.weight >= 600 && !(face->style_flags & FT_STYLE_FLAG_BOLD);
            loaded->syntheticItalic = request.italic && !(face->style_flags & FT_STYLE_FLAG_ITALIC);
            const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
            // FreeType marks an absent OS/2 table with version 0xFFFF. The Windows extents are
            // preferred; without them the face's own are used, whose descender is negative below
            // the baseline, so -434 is stored as 434.
            if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
                loaded->ascender = os2->usWinAscent;
                loaded->descender = os2->usWinDescent;
            } else {
                loaded->ascender = face->ascender;
                loaded->descender = -face->descender;
            }
        } else {
            loaded.reset();
        }
        LoadedFace* result = loaded.get();
        faces_[key] = std::move(loaded);
        return result;
    }

    FT_Library library_ = nullptr;
    mutable std::map<std::tuple<std::string, bool, bool>, std::unique_ptr<LoadedFace>> faces_;
};

} // namespace

// Finds the em at which ascender plus descender fill the cell: height 16 with 2048 units per em,
// 1854 up and 434 down gives 16 * 2048 / 2288, about 14.32 pixels. Without a positive extent the
// cell height itself serves as the em.
double emForCellHeight(int cellHeight, int unitsPerEm, int ascender, int descender)
{
    const int cell = ascender + descender;
    if (cell <= 0)
        return cellHeight;
    return double(cellHeight) * unitsPerEm / cell;
}

// One instance, built on first use, so callers share its opened faces.
const FontMetricsSource& freeTypeFontMetrics()
{
    static const FreeTypeFontMetrics metrics;
    return metrics;
}

} // namespace glyphwell
