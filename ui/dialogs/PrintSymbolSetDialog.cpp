#include "ui/dialogs/PrintSymbolSetDialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

#include "core/fonts/FontFamilies.h"
#include "core/fonts/FontMetrics.h"
#include "core/print/PrintDocument.h"
#include "core/print/PrintQueue.h"
#include "core/print/PrinterSession.h"
#include "core/print/PrintingModule.h"
#include "core/text/SymbolChart.h"
#include "ui/kit/Shell.h"

namespace glyphwell {
namespace {

// The hourglass for as long as the print runs, taken down on every way out.
class WaitCursor
{
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { restore(); }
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

const char* const PrintSymbolSetDialog::kWarningText = QT_TRANSLATE_NOOP(
    "glyphwell::PrintSymbolSetDialog",
    "This will print a single page showing all of the symbols in the above font.\r\r"
    "Please note: we've found that some printers just will not print the symbol fonts "
    "reliably. If your printout contains what appears to be MS Sans Serif rather than the "
    "above symbol font....then you have one of these printers.\r\r"
    "(sometimes changing the printer driver's font settings to \"Print Truetype as Graphics\" "
    "will resolve this issue)");

PrintSymbolSetDialog::PrintSymbolSetDialog(QWidget* parent)
    : FixedDialog(parent, QStringLiteral("PrintSymbolset"), tr("Print Symbol Set"), QSize(420, 264),
                  EscapeKey::DoesNothing) // "Close" alone ends the dialog
{
    setFont(pixelFont("MS Sans Serif", designFontPixels(11), false));

    fontNameLabel_ = new QLabel(this);
    fontNameLabel_->setObjectName(QStringLiteral("Label1"));
    fontNameLabel_->setFont(pixelFont("MS Sans Serif", designFontPixels(16), true));
    // Black on a background of its own, whatever the desktop's colours.
    QPalette black = fontNameLabel_->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    black.setColor(QPalette::Window, Qt::white);
    fontNameLabel_->setPalette(black);
    fontNameLabel_->setAutoFillBackground(true);
    fontNameLabel_->setGeometry(designRect(20, 15, 55, 20));

    warningLabel_ = new QLabel(this);
    warningLabel_->setObjectName(QStringLiteral("Label2"));
    warningLabel_->setGeometry(designRect(20, 52, 338, 150));
    warningLabel_->setWordWrap(true);
    warningLabel_->setTextFormat(Qt::PlainText);
    warningLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label breaks its line at a CR, as the paragraphs expect; the toolkit's label only
    // breaks at a line feed.
    warningLabel_->setText(tr(kWarningText).replace(QLatin1Char('\r'), QLatin1Char('\n')));

    printButton_ = new QPushButton(tr("Print"), this);
    printButton_->setObjectName(QStringLiteral("Button2"));
    printButton_->setGeometry(designRect(34, 220, 86, 28));
    closeButton_ = new QPushButton(tr("Close"), this);
    closeButton_->setObjectName(QStringLiteral("Button1"));
    closeButton_->setGeometry(designRect(292, 220, 86, 28));
    // Neither is the default button; Enter presses the one that has the focus.
    for (QPushButton* button : {printButton_, closeButton_}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    setTabOrder(printButton_, closeButton_);

    connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(printButton_, &QPushButton::clicked, this, [this] { runGuarded([this] { print(); }); });
}

PrintSymbolSetDialog::~PrintSymbolSetDialog() = default;

void PrintSymbolSetDialog::refreshOnActivation()
{
    fontNameLabel_->setText(QString::fromStdString(fontName_));
    fontNameLabel_->adjustSize();
}

void PrintSymbolSetDialog::print()
{
    // The printing libraries are loaded only now; without them the error box says why.
    if (!printer_)
        printer_ = openPrinterSession();
    if (!printer_->choosePrinter(this))
        return;

    WaitCursor wait;
    composeSymbolChart(chart_, fontName_, freeTypeFontMetrics());
    printer_->setJobName(QString());
    printDocument(chart_, printer_->pages());
    // A system queue takes the job only now; printing to a file has no queue to ask.
    if (printer_->printsToSystemQueue())
        requireLastPrintJobAccepted(*printer_);
    QCoreApplication::processEvents();
    wait.restore();
    showInformation(tr("Symbol Set Printed"));
}

} // namespace glyphwell
