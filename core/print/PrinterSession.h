#pragma once

class QPagedPaintDevice;
class QString;
class QWidget;

namespace glyphwell {

// One printer for as long as a print dialog lives: the toolkit's print dialog chooses it, each
// job is painted on its pages, and the print system is asked whether it took the job. The
// printing libraries (the toolkit's print support, CUPS and what they pull in) are a cost at
// every start, so they live in a module of their own (PrintingModule.h) that is opened only
// when the user prints; this class is all the program sees of them. Nothing throws across:
// a refused job is an answer, and the program raises the user's error itself.
class PrinterSession
{
public:
    virtual ~PrinterSession() = default;

    // Shows the print dialog over parent; false when the user cancels it. The printer and the
    // settings chosen stay for the next job.
    virtual bool choosePrinter(QWidget* parent) noexcept = 0;
    // The chosen printer's pages; painting on them from begin to end is one job.
    virtual QPagedPaintDevice& pages() noexcept = 0;
    virtual void setJobName(const QString& name) noexcept = 0;
    // Whether the job goes to a print queue of the system, which may still refuse it; a job
    // printed to a file has no queue to ask.
    virtual bool printsToSystemQueue() const noexcept = 0;
    // The print system's answer to the job last handed to it from this thread: null when it
    // took the job, else the reason it gave ("" when it gave none), valid until the next job.
    virtual const char* lastJobRefusal() const noexcept = 0;
};

} // namespace glyphwell

// The printing module's one entry point: a new session that the caller owns, or null when
// none can be made. Its name carries the version of this interface, so a module built against
// another one is refused rather than called. The program finds it by name (below), never links it.
extern "C" glyphwell::PrinterSession* glyphwell_printer_session_v1();

namespace glyphwell {

using PrinterSessionEntry = decltype(&glyphwell_printer_session_v1);
inline constexpr const char* kPrinterSessionEntry = "glyphwell_printer_session_v1";

} // namespace glyphwell
