#pragma once

// The file forms of the symbol picture, each a unit of its own: the metafile save's choice of
// WMF or EMF by the name's extension, the BMP encoder and the PNG encoder. (Files are written
// by core/system/FileWriter.)
#include "core/pictures/BmpEncoder.h"
#include "core/pictures/MetafileForm.h"
#include "core/pictures/PngEncoder.h"
