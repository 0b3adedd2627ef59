#pragma once

#include <QString>
#include <string>

namespace glyphwell {

class SymbolPicture;

// Whether a file name asks for the placeable Windows metafile: its extension (from the last
// dot on, with no folder separator or drive colon after it) is ".wmf" in any letter case.
bool hasWmfExtension(const QString& fileName);

// The bytes the metafile save writes for a name: a placeable WMF for ".wmf", otherwise the
// enhanced metafile at the picture's extent (the chosen size) in its frame. (The clipboard's
// enhanced metafile is the recording's own, at its 75-pixel frame.)
std::string metafileFormBytes(const SymbolPicture& picture, const QString& fileName);

} // namespace glyphwell
