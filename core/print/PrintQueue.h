#pragma once

namespace glyphwell {

class PrinterSession;

// The print system's answer to the job the session last handed to it. Printing to a system
// queue hands the job over when the painting of its pages ends, and the toolkit drops the
// answer there: a queue that refuses jobs would look like a printed page. Raises the user's
// error "The printer did not accept the print job" with the system's reason when the job was
// refused; does nothing when it was accepted.
void requireLastPrintJobAccepted(const PrinterSession& printer);

} // namespace glyphwell
