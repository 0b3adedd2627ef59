#pragma once

// The file forms of the symbol picture, each a unit of its own: the metafile save's choice of
// WMF or EMF by the name's extension, the BMP encoder and the PNG encoder. (Files are written
// by platform/FileWriter.)
#include "export/BmpEncoder.h"
#include "export/MetafileForm.h"
#include "export/PngEncoder.h"
