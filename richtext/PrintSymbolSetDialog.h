#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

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
class PrintSymbolSetDialog : public FixedDialog
{
    Q_OBJECT

public:
    explicit PrintSymbolSetDialog(QWidget* parent = nullptr);
    ~PrintSymbolSetDialog() override;

    // The font to chart; the dialog shows its name from the next activation on.
    void setFontName(std::string name) { fontName_ = std::move(name); }
    const std::string& fontName() const { return fontName_; }
    // The chart of the last print, composed afresh for each one.
    const SymbolDocument& chart() const { return chart_; }

    void refreshOnActivation() override;

    // The three paragraphs of the warning, separated by two CR characters each.
    static const char* const kWarningText;

private:
    void print();

    std::string fontName_;
    SymbolDocument chart_;
    QLabel* fontNameLabel_ = nullptr;
    QLabel* warningLabel_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    // Kept for the dialog's life, so a second print starts from the printer chosen for the
    // first.
    std::unique_ptr<QPrinter> printer_;
};

} // namespace glyphwell
