#pragma once

#include <fontconfig/fontconfig.h>
#include <memory>

namespace glyphwell::fontconfig {

// Owners of what fontconfig hands out, released on every path.
struct PatternDeleter
{
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct FontSetDeleter
{
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
struct ObjectSetDeleter
{
    void operator()(FcObjectSet* objects) const { FcObjectSetDestroy(objects); }
};
struct ConfigDeleter
{
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};

using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;
using FontSet = std::unique_ptr<FcFontSet, FontSetDeleter>;
using ObjectSet = std::unique_ptr<FcObjectSet, ObjectSetDeleter>;
// A reference to a configuration, which keeps it and its fonts alive while held.
using Config = std::unique_ptr<FcConfig, ConfigDeleter>;

} // namespace glyphwell::fontconfig
