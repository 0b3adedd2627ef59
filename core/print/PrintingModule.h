#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "core/print/PrinterSession.h"

namespace glyphwell {

// The printing module's file name.
extern const char* const kPrintingModuleName;

// Where the printing module is looked for, in this order: beside the program (the build tree,
// a folder of its own), the installed module folder relative to the program (an installed
// tree, wherever it was put), and the folder the build installs it in.
QStringList printingModuleCandidates(const QString& programFolder);

// A new session from the first candidate that exists. Raises UserError "Printing is not
// available: ..." with the reason when none exists, or when the one found cannot be loaded,
// is not a printing module of this interface, or makes no session. A module once loaded stays
// loaded; a failure is tried again at the next call, so a module put in place later is found.
std::unique_ptr<PrinterSession> openPrinterSessionFrom(const QStringList& candidates);

// A session from the running program's candidates, or from the factory put in place below.
std::unique_ptr<PrinterSession> openPrinterSession();

// Makes openPrinterSession call factory instead of opening the module, so that tests print
// without the toolkit's print dialog; an empty factory restores the module. Returns the
// previous factory.
using PrinterSessionFactory = std::function<std::unique_ptr<PrinterSession>()>;
PrinterSessionFactory overridePrinterSessions(PrinterSessionFactory factory);

} // namespace glyphwell
