/*
 * Turns the size, bold, italic and colour controls into changes of the grid's format, which these
 * handlers use as their only record of it. A click or zoom key reaches its handler through
 * guarded(); the handler changes the grid, then calls refreshSelection(). A size change goes
 * through setGridColumns() in between, because the column count depends on how wide the font
 * draws.
 */
#include "ui/main/MainWindow.h"

#include <QFontMetricsF>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QToolButton>
#include <cmath>
#include <cstdlib>

#include "core/symbols/ColumnLayout.h"
#include "core/system/DisplayMetrics.h"
#include "ui/widgets/AutoRepeatButton.h"
#include "ui/widgets/ColorButton.h"
#include "ui/widgets/SymbolListBox.h"

namespace glyphwell {

void MainWindow::connectFormatCommands()
{
    // The handler is captured by value, since the connection outlives this local lambda and its
    // arguments.
    auto onClick = [this](QAbstractButton* button, void (MainWindow::*handler)()) {
        connect(button, &QAbstractButton::clicked, this, [this, handler] { guarded(handler); });
    };
    onClick(smallerButton_, &MainWindow::makeSmaller);
    onClick(largerButton_, &MainWindow::makeLarger);
    onClick(defaultSizeButton_, &MainWindow::restoreDefaultSize);
    onClick(boldButton_, &MainWindow::toggleBold);
    onClick(italicButton_, &MainWindow::toggleItalic);
    connect(colorButton_, &ColorButton::colorChanged, this,
            [this] { guarded(&MainWindow::colorChosen); });

    // The size buttons take no focus; the keyboard has the usual zoom keys for them.
    auto onKeys = [this](const char* name, QList<QKeySequence> keys,
                         void (MainWindow::*handler)()) {
        for (const QKeySequence& key : keys) {
            auto* shortcut = new QShortcut(key, this);
            shortcut->setObjectName(QString::fromLatin1(name));
            shortcut->setContext(Qt::WindowShortcut);
            connect(shortcut, &QShortcut::activated, this, [this, handler] { guarded(handler); });
        }
    };
    // On many keyboards plus is the shifted equals key, so Ctrl+= spares the user the Shift.
    onKeys("LargerKeys",
           {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
           &MainWindow::makeLarger);
    onKeys("SmallerKeys", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &MainWindow::makeSmaller);
    onKeys("DefaultSizeKeys", {QKeySequence(Qt::CTRL | Qt::Key_0)},
           &MainWindow::restoreDefaultSize);
}

void MainWindow::setGridColumns()
{
    // Measured in the grid's own realised font on the grid's own screen, in the desktop's
    // pixels, as the rule counts them.
    const QFontMetricsF metrics(symbolGrid_->realisedFont(), symbolGrid_);
    // At a scale of 1.5, a grid 400 wide counts as 600 and an advance of 20.4 as 31, rounded from
    // 30.6.
    const double scale = desktopPixelsPerWindowPixel();
    const int advanceOfW = int(std::lround(metrics.horizontalAdvance(QStringLiteral("W")) * scale));
    const int gridWidth = int(std::lround(symbolGrid_->width() * scale));
    symbolGrid_->setColumnCount(symbolColumnCount(gridWidth, advanceOfW));
    // The grid is given the same advance for its recounts on resize, so a new size has to come
    // through here again.
    symbolGrid_->recountColumnsOnResize(advanceOfW);
    // A hand-edited size may be negative (a cell height); only its magnitude is shown.
    const long long size = symbolGrid_->format().size;
    fontSizeLabel_->setText(QStringLiteral("Font Size: ") + QString::number(std::llabs(size)));
    fontSizeLabel_->adjustSize();
}

void MainWindow::makeSmaller()
{
    const int size = symbolGrid_->format().size;
    // A size already below the limit is left alone, not raised to it.
    if (size <= kSmallestSize)
        return;
    // The size must be in the grid before setGridColumns() runs, which measures the grid's font
    // and reads its size for the label.
    symbolGrid_->setSize(size - 1);
    setGridColumns();
    refreshSelection();
}

void MainWindow::makeLarger()
{
    const int size = symbolGrid_->format().size;
    if (size >= kLargestSize)
        return;
    symbolGrid_->setSize(size + 1);
    setGridColumns();
    refreshSelection();
}

void MainWindow::restoreDefaultSize()
{
    symbolGrid_->setSize(kDefaultSize);
    setGridColumns();
    refreshSelection();
}

void MainWindow::toggleBold()
{
    // The click has already flipped the button, so its state is the new one.
    symbolGrid_->setBold(boldButton_->isChecked());
    refreshSelection();
}

void MainWindow::toggleItalic()
{
    symbolGrid_->setItalic(italicButton_->isChecked());
    refreshSelection();
}

void MainWindow::colorChosen()
{
    symbolGrid_->setColor(colorButton_->color());
    refreshSelection();
}

} // namespace glyphwell
