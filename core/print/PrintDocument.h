#pragma once

#include <vector>

#include "core/print/PrintEngine.h"
#include "core/text/SymbolDocument.h"

class QPagedPaintDevice;

namespace glyphwell {

// The document as the print engine sets it: one line per paragraph or table row, each
// character in the face the font table names (a symbol face shows its own glyph for a code).
std::vector<PrintLine> printLinesOf(const SymbolDocument& document);

// Lays the document out on the device and prints all its pages as one job: the job starts
// when painting begins and ends when it ends. The caller names the job. Returns the pages
// printed; a device that cannot print raises UserError.
int printDocument(const SymbolDocument& document, QPagedPaintDevice& device);

// Several documents as one job, each from a page of its own, on the paper of the first.
int printDocuments(const std::vector<SymbolDocument>& documents, QPagedPaintDevice& device,
                   const std::function<void(int done, int total)>& progress = {});

} // namespace glyphwell
