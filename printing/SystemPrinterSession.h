#pragma once

#include <functional>
#include <memory>

#include "core/print/PrinterSession.h"

class QPrinter;

namespace glyphwell {

// Runs the print dialog on the printer; false when the user cancels. Tests put a runner of
// their own in place to print to a file without a window.
using PrintDialogRunner = std::function<bool(QPrinter& printer, QWidget* parent)>;

// The toolkit's print dialog.
bool runToolkitPrintDialog(QPrinter& printer, QWidget* parent);

// The system's printers, through the toolkit's printer and CUPS: the session the printing
// module makes.
class SystemPrinterSession final : public PrinterSession
{
public:
    explicit SystemPrinterSession(PrintDialogRunner runDialog = runToolkitPrintDialog);
    ~SystemPrinterSession() override;

    bool choosePrinter(QWidget* parent) noexcept override;
    QPagedPaintDevice& pages() noexcept override;
    void setJobName(const QString& name) noexcept override;
    bool printsToSystemQueue() const noexcept override;
    const char* lastJobRefusal() const noexcept override;

private:
    PrintDialogRunner runDialog_;
    std::unique_ptr<QPrinter> printer_;
};

} // namespace glyphwell
