/*
 * Connects the size, bold, italic and colour controls, and the zoom keys, to handlers that change
 * the grid's live format. A handler writes one property into the grid and then runs
 * SymbolListClick; the size handlers recount the columns in between, because the width of a W
 * follows the size. No copy of the format is kept here: the current size is read back from the
 * grid each time.
 */
#include "app/Getsym.h"

#include <QFontMetricsF>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QToolButton>
#include <cmath>
#include <cstdlib>

#include "browser/AutoRepeatButton.h"
#include "browser/ColorButton.h"
#include "browser/ColumnLayout.h"
#include "browser/SymbolListBox.h"
#include "platform/DisplayMetrics.h"

namespace glyphwell {

void TMainForm::connectFormatCommands()
{
    // The clicked signal is not emitted by setChecked, so setting a button from code does not run
    // its handler. The handler is captured by value because the connection outlives this function.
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

    // The size buttons take no focus; the keyboard has the usual zoom keys for them.
    auto onKeys = [this](const char* name, QList<QKeySequence> keys, void (TMainForm::*handler)()) {
        for (const QKeySequence& key : keys) {
            auto* shortcut = new QShortcut(key, this);
            shortcut->setObjectName(QString::fromLatin1(name));
            shortcut->setContext(Qt::WindowShortcut);
            connect(shortcut, &QShortcut::activated, this, [this, handler] { guarded(handler); });
        }
    };
    // Ctrl and = counts as well, since plus is the shifted = on many keyboards.
    onKeys("LargerKeys",
           {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
           &TMainForm::RptSpeedButton2Click);
    onKeys("SmallerKeys", {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
           &TMainForm::RptSpeedButton1Click);
    onKeys("DefaultSizeKeys", {QKeySequence(Qt::CTRL | Qt::Key_0)}, &TMainForm::PSpeedButton1Click);
}

void TMainForm::SetSymbolListcolumns()
{
    // Measured in the grid's own realised font on the grid's own screen, in the desktop's
    // pixels, as the rule counts them.
    const QFontMetricsF metrics(SymbolList->realisedFont(), SymbolList);
    const double scale = desktopPixelsPerWindowPixel();
    // Rounded after scaling, so an advance of 9.4 at a scale of 1.5 counts as 14.
    const int advanceOfW = int(std::lround(metrics.horizontalAdvance(QStringLiteral("W")) * scale));
    const int gridWidth = int(std::lround(SymbolList->width() * scale));
    SymbolList->setColumnCount(symbolColumnCount(gridWidth, advanceOfW));
    // The grid keeps this advance to recount its columns by itself when it is resized.
    SymbolList->recountColumnsOnResize(advanceOfW);
    // A hand-edited size may be negative (a cell height); only its magnitude is shown.
    const long long size = SymbolList->format().Size;
    // Held as a long long, so even the lowest int has a magnitude that fits.
    FontSizeLabel->setText(QStringLiteral("Font Size: ") + QString::number(std::llabs(size)));
    FontSizeLabel->adjustSize();
}

// Stops at 6 points; at the limit neither the grid nor the columns are touched.
void TMainForm::RptSpeedButton1Click()
{
    const int size = SymbolList->format().Size;
    if (size <= kSmallestSize)
        return;
    SymbolList->setSize(size - 1);
    SetSymbolListcolumns();
    SymbolListClick();
}

// Goes from 71 to 72 and then stays there.
void TMainForm::RptSpeedButton2Click()
{
    const int size = SymbolList->format().Size;
    if (size >= kLargestSize)
        return;
    SymbolList->setSize(size + 1);
    SetSymbolListcolumns();
    SymbolListClick();
}

// Tests no limit, so it also brings back a size outside 6 to 72.
void TMainForm::PSpeedButton1Click()
{
    SymbolList->setSize(kDefaultSize);
    SetSymbolListcolumns();
    SymbolListClick();
}

void TMainForm::BoldButtonClick()
{
    // A checkable button has already changed its state when clicked arrives, so this reads the new
    // one.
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
