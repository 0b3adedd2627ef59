#include "platform/PrintQueue.h"

#include <cups/cups.h>
#include <string>

#include "platform/UserError.h"

namespace glyphwell {

void requireLastPrintJobAccepted()
{
    // The print system keeps the status of its last request per thread; the toolkit hands
    // the job over on this thread as the painting ends.
    if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return;
    std::string message = "The printer did not accept the print job";
    const char* reason = cupsLastErrorString();
    std::string why = reason ? reason : "";
    // The error box adds its own full stop.
    while (!why.empty() && (why.back() == '.' || why.back() == ' '))
        why.pop_back();
    if (!why.empty())
        message += ": " + why;
    throw UserError(message);
}

} // namespace glyphwell
