/*
 * Turns the session's refusal text into the error the user sees, and returns quietly when there is
 * none.
 */
#include "core/print/PrintQueue.h"

#include <string>

#include "core/print/PrinterSession.h"
#include "core/system/UserError.h"

namespace glyphwell {

void requireLastPrintJobAccepted(const PrinterSession& printer)
{
    const char* refusal = printer.lastJobRefusal();
    if (!refusal)
        return;
    std::string message = "The printer did not accept the print job";
    std::string why = refusal;
    // The error box adds its own full stop.
    while (!why.empty() && (why.back() == '.' || why.back() == ' '))
        why.pop_back();
    // An empty reason, or one of only dots and spaces, leaves the bare message without a colon.
    if (!why.empty())
        message += ": " + why;
    throw UserError(message);
}

} // namespace glyphwell
