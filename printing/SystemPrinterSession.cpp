#include "printing/SystemPrinterSession.h"

#include <QPrintDialog>
#include <QPrinter>
#include <cups/cups.h>

namespace glyphwell {

bool runToolkitPrintDialog(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

SystemPrinterSession::SystemPrinterSession(PrintDialogRunner runDialog)
    : runDialog_(std::move(runDialog)),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
}

SystemPrinterSession::~SystemPrinterSession() = default;

bool SystemPrinterSession::choosePrinter(QWidget* parent) noexcept
{
    return runDialog_(*printer_, parent);
}

QPagedPaintDevice& SystemPrinterSession::pages() noexcept
{
    return *printer_;
}

void SystemPrinterSession::setJobName(const QString& name) noexcept
{
    printer_->setDocName(name);
}

bool SystemPrinterSession::printsToSystemQueue() const noexcept
{
    return printer_->outputFormat() == QPrinter::NativeFormat &&
           printer_->outputFileName().isEmpty();
}

const char* SystemPrinterSession::lastJobRefusal() const noexcept
{
    // The print system keeps the status of its last request per thread; the toolkit hands
    // the job over on this thread as the painting ends, and drops the answer.
    if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return nullptr;
    const char* reason = cupsLastErrorString();
    return reason ? reason : "";
}

} // namespace glyphwell
