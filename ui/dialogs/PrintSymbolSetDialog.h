#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/text/SymbolDocument.h"
#include "ui/kit/FixedDialog.h"

class QLabel;
class QPushButton;

namespace glyphwell {

class PrinterSession;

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
    // Opened at the first print and kept for the dialog's life, so a second print starts from
    // the printer chosen for the first.
    std::unique_ptr<PrinterSession> printer_;
};

} // namespace glyphwell
