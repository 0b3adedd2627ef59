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
    auto onClick = [this](QAbstractButton* button, void (MainWindow::*handler)()) {
        connect(button, &QAbstractButton::clicked, this, [this, handler] { guarded(handler); });
    };
    onClick(smallerButton, &MainWindow::makeSmaller);
    onClick(largerButton, &MainWindow::makeLarger);
    onClick(defaultSizeButton, &MainWindow::restoreDefaultSize);
    onClick(boldButton, &MainWindow::toggleBold);
    onClick(italicButton, &MainWindow::toggleItalic);
    connect(colorButton, &ColorButton::colorChanged, this,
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
    const QFontMetricsF metrics(symbolGrid->realisedFont(), symbolGrid);
    const double scale = desktopPixelsPerWindowPixel();
    const int advanceOfW = int(std::lround(metrics.horizontalAdvance(QStringLiteral("W")) * scale));
    const int gridWidth = int(std::lround(symbolGrid->width() * scale));
    symbolGrid->setColumnCount(symbolColumnCount(gridWidth, advanceOfW));
    symbolGrid->recountColumnsOnResize(advanceOfW);
    // A hand-edited size may be negative (a cell height); only its magnitude is shown.
    const long long size = symbolGrid->format().Size;
    fontSizeLabel->setText(QStringLiteral("Font Size: ") + QString::number(std::llabs(size)));
    fontSizeLabel->adjustSize();
}

void MainWindow::makeSmaller()
{
    const int size = symbolGrid->format().Size;
    if (size <= kSmallestSize)
        return;
    symbolGrid->setSize(size - 1);
    setGridColumns();
    refreshSelection();
}

void MainWindow::makeLarger()
{
    const int size = symbolGrid->format().Size;
    if (size >= kLargestSize)
        return;
    symbolGrid->setSize(size + 1);
    setGridColumns();
    refreshSelection();
}

void MainWindow::restoreDefaultSize()
{
    symbolGrid->setSize(kDefaultSize);
    setGridColumns();
    refreshSelection();
}

void MainWindow::toggleBold()
{
    symbolGrid->setBold(boldButton->isChecked());
    refreshSelection();
}

void MainWindow::toggleItalic()
{
    symbolGrid->setItalic(italicButton->isChecked());
    refreshSelection();
}

void MainWindow::colorChosen()
{
    symbolGrid->setColor(colorButton->color());
    refreshSelection();
}

} // namespace glyphwell
