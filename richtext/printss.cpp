/*
 * Runs a dialog that prints a chart of one font, with the print dialog itself behind a replaceable
 * function. That function sits in one static shared by every TPrintSymbolset. SymbolFontName has
 * to be set before the dialog is activated, because FormActivate copies it to the label and
 * Button2Click reads it again for the chart. A print goes from the print dialog through composing
 * and printing to the queue check, and the message comes last.
 */
#include "richtext/printss.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "app/Shell.h"
#include "platform/FontFamilies.h"
#include "platform/PrintQueue.h"
#include "richtext/PrintDocument.h"
#include "richtext/SymbolChart.h"

namespace glyphwell {
namespace {

bool runToolkitPrintDialog(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

// Returned by reference so that overridePrintDialog can assign to it; it starts out with the
// toolkit's dialog.
PrintDialogRunner& printDialogRunner()
{
    static PrintDialogRunner runner = runToolkitPrintDialog;
    return runner;
}

// The hourglass for as long as the print runs, taken down on every way out.
class WaitCursor
{
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { restore(); }
    // Override cursors form a stack in Qt. The flag lets an early call and the destructor together
    // pop one entry, so a cursor set by other code stays in place.
    void restore()
    {
        if (active_)
            QGuiApplication::restoreOverrideCursor();
        active_ = false;
    }

private:
    bool active_ = true;
};

QFont pixelFont(const char* family, int pixels, bool bold)
{
    QFont font(installedFamily(QString::fromLatin1(family)));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

PrintDialogRunner overridePrintDialog(PrintDialogRunner runner)
{
    // Copied before the assignment, so the caller can hand it back later. An empty runner is
    // swapped for the toolkit's, which keeps the stored function callable; Button2Click calls it
    // without a check.
    PrintDialogRunner previous = printDialogRunner();
    printDialogRunner() = runner ? std::move(runner) : PrintDialogRunner(runToolkitPrintDialog);
    return previous;
}

const char* const TPrintSymbolset::WarningText =
    "This will print a single page showing all of the symbols in the above font.\r\r"
    "Please note: we've found that some printers just will not print the symbol fonts "
    "reliably. If your printout contains what appears to be MS Sans Serif rather than the "
    "above symbol font....then you have one of these printers.\r\r"
    "(sometimes changing the printer driver's font settings to \"Print Truetype as Graphics\" "
    "will resolve this issue)";

TPrintSymbolset::TPrintSymbolset(QWidget* parent)
    : FixedDialog(parent, QStringLiteral("PrintSymbolset"), QStringLiteral("Print Symbol Set"),
                  QSize(420, 264), EscapeKey::DoesNothing) // "Close" alone ends the dialog
{
    setFont(pixelFont("MS Sans Serif", designScaled(11), false));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(pixelFont("MS Sans Serif", designScaled(16), true));
    // Black on a background of its own, whatever the desktop's colours.
    QPalette black = Label1->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    black.setColor(QPalette::Window, Qt::white);
    Label1->setPalette(black);
    Label1->setAutoFillBackground(true);
    Label1->setGeometry(designRect(20, 15, 55, 20));

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(designRect(20, 52, 338, 130));
    Label2->setWordWrap(true);
    // Plain text keeps the label from guessing at markup.
    Label2->setTextFormat(Qt::PlainText);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label breaks its line at a CR, as the paragraphs expect; the toolkit's label only
    // breaks at a line feed.
    Label2->setText(QString::fromLatin1(WarningText).replace(QLatin1Char('\r'), QLatin1Char('\n')));

    Button2 = new QPushButton(QStringLiteral("Print"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(designRect(34, 220, 86, 28));
    Button1 = new QPushButton(QStringLiteral("Close"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(designRect(292, 220, 86, 28));
    // Neither is the default button; Enter presses the one that has the focus.
    for (QPushButton* button : {Button2, Button1}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    setTabOrder(Button2, Button1);

    connect(Button1, &QPushButton::clicked, this,
            [this] { runGuarded([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this,
            [this] { runGuarded([this] { Button2Click(); }); });
}

// Defined here because the header only declares QPrinter, and the unique_ptr needs the complete
// type to delete it.
TPrintSymbolset::~TPrintSymbolset() = default;

void TPrintSymbolset::FormActivate()
{
    // The name is read as UTF-8. The label's designed width is only a start, and adjustSize fits
    // it to the name.
    Label1->setText(QString::fromStdString(SymbolFontName));
    Label1->adjustSize();
}

void TPrintSymbolset::Button1Click()
{
    accept();
}

void TPrintSymbolset::Button2Click()
{
    // Made at the first click and kept even after a cancel.
    if (!PrintDialog1Printer)
        PrintDialog1Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrinter& printer = *PrintDialog1Printer;
    // A cancel returns before the hourglass and the composing, so SymbolChart still holds the last
    // chart.
    if (!printDialogRunner()(printer, this))
        return;

    // Set up only after the print dialog has closed; the destructor takes it down if a later step
    // throws.
    WaitCursor wait;
    ComposeSymbolChart(SymbolChart, SymbolFontName);
    printer.setDocName(QString());
    PrintDocument(SymbolChart, printer);
    // A system queue takes the job only now; printing to a file has no queue to ask.
    if (printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty())
        requireLastPrintJobAccepted();
    // Events that piled up during the print are handled before the message appears.
    QCoreApplication::processEvents();
    // The guard lives until the function returns, so without this call the hourglass would still
    // be set when the message is shown.
    wait.restore();
    ShowInformation(QStringLiteral("Symbol Set Printed"));
}

} // namespace glyphwell
