#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/FixedDialog.h"
#include "richtext/SymbolDocument.h"

class QLabel;
class QPrinter;
class QPushButton;

namespace glyphwell {

// Runs the print dialog on the printer; false when the user cancels. Tests put a runner of
// their own in place to print to a file without a window.
using PrintDialogRunner = std::function<bool(QPrinter& printer, QWidget* parent)>;

// Replaces the toolkit's print dialog; an empty runner restores it. Returns the previous one.
PrintDialogRunner overridePrintDialog(PrintDialogRunner runner);

// The dialog that prints a chart of every character of one font.
class TPrintSymbolset : public FixedDialog
{
    Q_OBJECT

public:
    explicit TPrintSymbolset(QWidget* parent = nullptr);
    ~TPrintSymbolset() override;

    std::string SymbolFontName;
    // The chart of the last print, composed afresh for each one.
    SymbolDocument SymbolChart;

    void FormActivate() override;
    void Button1Click();
    void Button2Click();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button1 = nullptr;

    // The three paragraphs of the warning, separated by two CR characters each.
    static const char* const WarningText;

private:
    // Kept for the dialog's life, so a second print starts from the printer chosen for the
    // first.
    std::unique_ptr<QPrinter> PrintDialog1Printer;
};

} // namespace glyphwell
