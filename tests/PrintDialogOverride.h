#pragma once

#include "printing/SystemPrinterSession.h"

namespace glyphwell {

// Has every printer session the program opens run this in place of the toolkit's print
// dialog, on the printing module's own session code; an empty runner restores the module.
// Returns the previous runner.
PrintDialogRunner overridePrintDialog(PrintDialogRunner runner);

} // namespace glyphwell
