/*
 * Turns a font request into pixel measurements by asking fontconfig for a file and FreeType for
 * its numbers. A measurement first gets its face from a cache keyed by name, boldness and slant,
 * and the first request for a key finds and opens the file. The requested cell height then becomes
 * an em size, which scales the vertical metrics and sets the size at which the glyph is loaded.
 * The size and charmap are state of the shared face, so they are set again for each measurement,
 * and calls must not overlap.
 */
#include "platform/FontMetrics.h"

#include <cmath>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <map>
#include <memory>
#include <tuple>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include "platform/FontCatalogue.h"
#include "platform/FontNameResolution.h"
#include "platform/Windows1252.h"

namespace glyphwell {
namespace {

struct FaceFile
{
    std::string path;
    int index = 0;
    std::string family; // the family fontconfig chose
};

// Fontconfig returns its nearest font, which may belong to another family than the one asked for,
// so the family is read back from the match. An empty path means nothing usable was found.
FaceFile findFaceFile(const std::string& requested, int weight, bool italic)
{
    if (!FcInit())
        return {};
    // A face name cut to 31 characters matches no family by itself.
    const std::string family = installedFamilyNamed(requested).value_or(requested);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // Weights collapse to two classes at 600, the same threshold that face() uses in its key.
    FcPatternAddInteger(pattern, FC_WEIGHT, weight >= 600 ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Both substitutions must come before FcFontMatch, which expects a pattern already completed
    // by the configuration and the defaults.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FaceFile found;
    if (match) {
        FcChar8* file = nullptr;
        // The strings belong to the match, so they are copied before it is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            found.path = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &found.index);
        FcChar8* matchedFamily = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
            matchedFamily)
            found.family = reinterpret_cast<const char*>(matchedFamily);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return found;
}

// Owns its FT_Face. It is held through a unique_ptr and not copied, as two copies would both
// release the face.
struct LoadedFace
{
    FT_Face face = nullptr;
    bool symbolFont = false;    // the catalogue's answer for the face's family
    bool symbolCharmap = false; // where its glyphs are found
    int ascender = 0;           // font units
    int descender = 0;
    ~LoadedFace()
    {
        if (face)
            FT_Done_Face(face);
    }
};

class FreeTypeFontMetrics : public FontMetricsSource
{
public:
    FreeTypeFontMetrics() { FT_Init_FreeType(&library_); }
    // Faces are kept for the life of the process; the library is never shut down because
    // statics are destroyed in no useful order.

    CharacterMetrics measure(const FontRequest& request, int code) const override
    {
        // Without a face or a positive height the caller gets this default value, with every
        // number zero.
        CharacterMetrics metrics;
        LoadedFace* loaded = face(request);
        if (!loaded || request.height <= 0)
            return metrics;
        FT_Face face = loaded->face;
        metrics.symbolFont = loaded->symbolFont;
        // With 1000 units per em, ascender 900, descender 300 and height 24, the em is 20 pixels,
        // the scale 0.02 and the ascent 18.
        metrics.emPixels = emForCellHeight(request.height, face->units_per_EM, loaded->ascender,
                                           loaded->descender);
        const double scale = metrics.emPixels / face->units_per_EM;
        metrics.ascent = static_cast<int>(std::lround(loaded->ascender * scale));
        // Ascent and descent are rounded separately, so the sum can miss the request by a pixel:
        // 12.5 and 7.5 become 13 and 8, giving 21 for 20.
        metrics.cellHeight =
            metrics.ascent + static_cast<int>(std::lround(loaded->descender * scale));

        // FreeType takes sizes in 64ths of a point, and at 72 dpi a point is a pixel: an em of 20
        // is passed as 1280.
        FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(metrics.emPixels * 64)), 72,
                         72);
        const FT_UInt glyph = glyphIndex(*loaded, code);
        // Adding 32 before the shift rounds 64ths to the nearest pixel: 672 (10.5) gives 11. If
        // the load fails, the advance stays 0.
        if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) == 0)
            metrics.advance = static_cast<int>((face->glyph->advance.x + 32) >> 6);
        return metrics;
    }

private:
    static FT_UInt glyphIndex(const LoadedFace& loaded, int code)
    {
        // Only the low byte of the code counts: 0x141 is looked up as 0x41.
        const auto byte = static_cast<unsigned char>(code);
        if (loaded.symbolCharmap) {
            // Symbol fonts keep their codes in the private-use page, some at the code itself.
            FT_Select_Charmap(loaded.face, FT_ENCODING_MS_SYMBOL);
            // Code 0x41 is tried at 0xF041 first, then at 0x41; index 0 means that the charmap has
            // no such character.
            if (const FT_UInt glyph = FT_Get_Char_Index(loaded.face, 0xF000 + byte))
                return glyph;
            return FT_Get_Char_Index(loaded.face, byte);
        }
        // A symbol font without a symbol cmap is drawn with the code as its character, as
        // every other symbol font is.
        FT_Select_Charmap(loaded.face, FT_ENCODING_UNICODE);
        return FT_Get_Char_Index(loaded.face,
                                 loaded.symbolFont ? char16_t(byte) : windows1252ToUnicode(byte));
    }

    LoadedFace* face(const FontRequest& request) const
    {
        // Height is left out of the key, so all sizes of a font share one open face.
        const auto key = std::make_tuple(request.faceName, request.weight >= 600, request.italic);
        auto found = faces_.find(key);
        if (found != faces_.end())
            return found->second.get();
        auto loaded = std::make_unique<LoadedFace>();
        const FaceFile file = findFaceFile(request.faceName, request.weight, request.italic);
        // units_per_EM is a divisor in measure(), so a face that reports 0 is rejected; resetting
        // the holder then closes it.
        if (library_ && !file.path.empty() &&
            FT_New_Face(library_, file.path.c_str(), file.index, &loaded->face) == 0 &&
            loaded->face->units_per_EM > 0) {
            FT_Face face = loaded->face;
            for (int i = 0; i < face->num_charmaps; ++i) {
                if (face->charmaps[i]->encoding == FT_ENCODING_MS_SYMBOL)
                    loaded->symbolCharmap = true;
            }
            loaded->symbolFont = isSymbolFont(file.family);
            const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
            // FreeType marks a missing OS/2 table with version 0xFFFF. Then, or when the two
            // Windows values add up to 0, the face's general metrics are used.
            if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
                loaded->ascender = os2->usWinAscent;
                loaded->descender = os2->usWinDescent;
            } else {
                loaded->ascender = face->ascender;
                // FreeType gives the descender as negative below the baseline, while the code here
                // adds it as a positive depth.
                loaded->descender = -face->descender;
            }
        } else {
            loaded.reset();
        }
        LoadedFace* result = loaded.get();
        // A failure is stored as a null entry, so the same request does not search again. Entries
        // are not removed, which keeps the returned pointer valid.
        faces_[key] = std::move(loaded);
        return result;
    }

    FT_Library library_ = nullptr;
    mutable std::map<std::tuple<std::string, bool, bool>, std::unique_ptr<LoadedFace>> faces_;
};

} // namespace

double emForCellHeight(int cellHeight, int unitsPerEm, int ascender, int descender)
{
    // A font without usable vertical metrics would divide by zero, so the cell height itself
    // serves as the em.
    const int cell = ascender + descender;
    if (cell <= 0)
        return cellHeight;
    return double(cellHeight) * unitsPerEm / cell;
}

const FontMetricsSource& freeTypeFontMetrics()
{
    static const FreeTypeFontMetrics metrics;
    return metrics;
}

} // namespace glyphwell
