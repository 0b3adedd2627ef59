#include "app/Getsym.h"

#include <QFontMetrics>
#include <QLabel>
#include <QToolButton>
#include <cstdlib>

#include "browser/AutoRepeatButton.h"
#include "browser/ColorButton.h"
#include "browser/ColumnLayout.h"
#include "browser/SymbolListBox.h"

namespace glyphwell {

void TMainForm::connectFormatCommands()
{
    auto onClick = [this](QAbstractButton* button, void (TMainForm::*handler)()) {
        connect(button, &QAbstractButton::clicked, this, [this, handler] { guarded(handler); });
    };
    onClick(RptSpeedButton1, &TMainForm::RptSpeedButton1Click);
    onClick(RptSpeedButton2, &TMainForm::RptSpeedButton2Click);
    onClick(PSpeedButton1, &TMainForm::PSpeedButton1Click);
    onClick(BoldButton, &TMainForm::BoldButtonClick);
    onClick(ItalicButton, &TMainForm::ItalicButtonClick);
    connect(DFSColorButton1, &ColorButton::colorChanged, this,
            [this] { guarded(&TMainForm::DFSColorButton1ColorChange); });
}

void TMainForm::SetSymbolListcolumns()
{
    // Measured in the grid's own realised font on the grid's own screen.
    const QFontMetrics metrics(SymbolList->realisedFont(), SymbolList);
    const int advanceOfW = metrics.horizontalAdvance(QStringLiteral("W"));
    SymbolList->setColumnCount(symbolColumnCount(SymbolList->width(), advanceOfW));
    SymbolList->recountColumnsOnResize(advanceOfW);
    // A hand-edited size may be negative (a cell height); only its magnitude is shown.
    const long long size = SymbolList->format().Size;
    FontSizeLabel->setText(QStringLiteral("Font Size: ") + QString::number(std::llabs(size)));
    FontSizeLabel->adjustSize();
}

void TMainForm::RptSpeedButton1Click()
{
    const int size = SymbolList->format().Size;
    if (size <= kSmallestSize)
        return;
    SymbolList->setSize(size - 1);
    SetSymbolListcolumns();
    SymbolListClick();
}

void TMainForm::RptSpeedButton2Click()
{
    const int size = SymbolList->format().Size;
    if (size >= kLargestSize)
        return;
    SymbolList->setSize(size + 1);
    SetSymbolListcolumns();
    SymbolListClick();
}

void TMainForm::PSpeedButton1Click()
{
    SymbolList->setSize(kDefaultSize);
    SetSymbolListcolumns();
    SymbolListClick();
}

void TMainForm::BoldButtonClick()
{
    SymbolList->setBold(BoldButton->isChecked());
    SymbolListClick();
}

void TMainForm::ItalicButtonClick()
{
    SymbolList->setItalic(ItalicButton->isChecked());
    SymbolListClick();
}

void TMainForm::DFSColorButton1ColorChange()
{
    SymbolList->setColor(DFSColorButton1->color());
    SymbolListClick();
}

} // namespace glyphwell
