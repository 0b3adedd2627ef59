#include "ui/main/MainWindow.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

#include "core/fonts/FontCoverage.h"
#include "core/text/UnicodeCopy.h"
#include "ui/kit/Shell.h"
#include "ui/widgets/SymbolListBox.h"
#include "ui/widgets/UnicodeStatusLine.h"

namespace glyphwell {
namespace {

constexpr int kStatusLineHeight = 22;

const QString kCopyUnicodeHint =
    QStringLiteral("Copy the Unicode equivalent of the selected symbol to the clipboard, in a "
                   "font that has it");

} // namespace

// Below the design's layout: the window grows by the line's height.
void MainWindow::createUnicodeStatusLine()
{
    auto* bar = new UnicodeStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setFixedHeight(designScaled(kStatusLineHeight));
    setStatusBar(bar);
    statusLine = bar->line();
}

void MainWindow::connectUnicodeCommands()
{
    // The status line's first answer is asked at the first activation; the fonts are sorted for
    // it while the rest of the window is built.
    startPreparingFontCoverage();

    copyUnicodeAction = copyMenu->addAction(QStringLiteral("To Clipboard as Unicode Text"));
    copyUnicodeAction->setObjectName(QStringLiteral("ToClipboardasUnicodeText1"));
    copyUnicodeAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    copyUnicodeAction->setShortcutContext(Qt::WindowShortcut);
    copyMenu->setToolTipsVisible(true);
    wire(copyUnicodeAction, &MainWindow::copyAsUnicode);
    // Nothing is selected before the first refresh.
    copyUnicodeAction->setEnabled(false);
    copyUnicodeAction->setToolTip(kCopyUnicodeHint);
}

void MainWindow::showUnicodeStatus()
{
    const int code = symbolGrid->selectedCode();
    if (code < 0)
        return;
    lastUnicodeFormat = symbolGrid->format();
    const QString family = QString::fromStdString(lastUnicodeFormat.FontName);
    lastUnicodeStatus = installedUnicodeStatus(family, code, symbolGrid->fontIsSymbolFamily(),
                                               symbolGrid->realisedFont());
    statusLine->setStatus(lastUnicodeStatus);
    bigPreview->setAccessibleName(
        accessibleCellName(family, code, symbolGrid->fontIsSymbolFamily()));

    const bool available = lastUnicodeStatus.codePoint.has_value();
    copyUnicodeAction->setEnabled(available);
    const QString hint =
        available ? kCopyUnicodeHint : lastUnicodeStatus.description + QLatin1Char('.');
    copyUnicodeAction->setToolTip(hint);
    copyUnicodeAction->setStatusTip(hint);
}

// Writes what the last refresh showed, as the copy as text writes the last rebuilt document.
void MainWindow::copyAsUnicode()
{
    if (!lastUnicodeStatus.codePoint)
        return;
    putUnicodeOnClipboard(composeUnicodeCopy(*lastUnicodeStatus.codePoint, lastUnicodeFormat,
                                             lastUnicodeStatus.glyphFamily));
    rememberCopiedSymbol();
}

} // namespace glyphwell
