/*
 * Swaps the kept runner for the new one and has later printer sessions built around a copy of it,
 * or drops the session override when the runner is empty.
 */
#include "tests/PrintDialogOverride.h"

#include "core/print/PrintingModule.h"

namespace glyphwell {

PrintDialogRunner overridePrintDialog(PrintDialogRunner runner)
{
    static PrintDialogRunner current;
    PrintDialogRunner previous = std::move(current);
    current = std::move(runner);
    if (!current)
        overridePrinterSessions({});
    else
        overridePrinterSessions(
            [runDialog = current] { return std::make_unique<SystemPrinterSession>(runDialog); });
    return previous;
}

} // namespace glyphwell
