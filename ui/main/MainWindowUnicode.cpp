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
    // The frame resizes the window; the bar's own grip was a nameless object to screen readers.
    bar->setSizeGripEnabled(false);
    setStatusBar(bar);
    statusLine_ = bar->line();
}

void MainWindow::connectUnicodeCommands()
{
    // The grid's stand-ins and the status line ask which font covers a character; the fonts are
    // sorted for them while the rest of the window is built (main() starts it sooner still).
    startPreparingFontCoverage();

    copyUnicodeAction_ = copyMenu_->addAction(tr("To Clipboard as Unicode Text"));
    copyUnicodeAction_->setObjectName(QStringLiteral("ToClipboardasUnicodeText1"));
    copyUnicodeAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    copyUnicodeAction_->setShortcutContext(Qt::WindowShortcut);
    copyMenu_->setToolTipsVisible(true);
    wire(copyUnicodeAction_, &MainWindow::copyAsUnicode);
    // Nothing is selected before the first refresh.
    copyUnicodeAction_->setEnabled(false);
    copyUnicodeAction_->setToolTip(kCopyUnicodeHint);
}

void MainWindow::showUnicodeStatus()
{
    const int code = symbolGrid_->selectedCode();
    if (code < 0)
        return;
    lastUnicodeFormat_ = symbolGrid_->format();
    const QString family = QString::fromStdString(lastUnicodeFormat_.fontName);
    lastUnicodeStatus_ = installedUnicodeStatus(family, code, symbolGrid_->fontIsSymbolFamily(),
                                                symbolGrid_->realisedFont());
    statusLine_->setStatus(lastUnicodeStatus_);
    bigPreview_->setAccessibleName(
        accessibleCellName(family, code, symbolGrid_->fontIsSymbolFamily()));

    const bool available = lastUnicodeStatus_.codePoint.has_value();
    copyUnicodeAction_->setEnabled(available);
    const QString hint =
        available ? kCopyUnicodeHint : lastUnicodeStatus_.description + QLatin1Char('.');
    copyUnicodeAction_->setToolTip(hint);
    copyUnicodeAction_->setStatusTip(hint);
}

// Writes what the last refresh showed, as the copy as text writes the last rebuilt document.
void MainWindow::copyAsUnicode()
{
    if (!lastUnicodeStatus_.codePoint)
        return;
    putUnicodeOnClipboard(composeUnicodeCopy(*lastUnicodeStatus_.codePoint, lastUnicodeFormat_,
                                             lastUnicodeStatus_.glyphFamily));
    rememberCopiedSymbol();
}

} // namespace glyphwell
