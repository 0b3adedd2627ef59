/*
 * Shows the Unicode equivalent of the selected symbol in the status line and copies it to the
 * clipboard. A refresh with a selection stores the grid's format and the status found for it, and
 * the copy command works from that stored pair without asking the grid again. The Copy menu must
 * exist before the command is added to it, and the status line before the first refresh.
 */
#include "app/Getsym.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

#include "app/Shell.h"
#include "browser/SymbolListBox.h"
#include "browser/UnicodeStatusLine.h"
#include "richtext/UnicodeCopy.h"

namespace glyphwell {
namespace {

constexpr int kStatusLineHeight = 22;

const QString kCopyUnicodeHint =
    QStringLiteral("Copy the Unicode equivalent of the selected symbol to the clipboard, in a "
                   "font that has it");

} // namespace

// Below the design's layout: the window grows by the line's height.
void TMainForm::createUnicodeStatusLine()
{
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->setFixedHeight(designScaled(kStatusLineHeight));
    StatusLine = new UnicodeStatusLine(statusBar());
    // The stretch of 1 lets the line fill the bar; a temporary message, such as a menu item's
    // status tip, covers it for a while.
    statusBar()->addWidget(StatusLine, 1);
}

void TMainForm::connectUnicodeCommands()
{
    ToClipboardasUnicodeText1 = Copy1->addAction(QStringLiteral("To Clipboard as Unicode Text"));
    ToClipboardasUnicodeText1->setObjectName(QStringLiteral("ToClipboardasUnicodeText1"));
    ToClipboardasUnicodeText1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    ToClipboardasUnicodeText1->setShortcutContext(Qt::WindowShortcut);
    // A QMenu shows no tooltips by default, and here the tooltip gives the reason when the command
    // is unavailable.
    Copy1->setToolTipsVisible(true);
    // wire also enables the action, so the disabling has to come after it.
    wire(ToClipboardasUnicodeText1, &TMainForm::CopyUnicodeTextClick);
    // Nothing is selected before the first refresh.
    ToClipboardasUnicodeText1->setEnabled(false);
    ToClipboardasUnicodeText1->setToolTip(kCopyUnicodeHint);
}

void TMainForm::showUnicodeStatus()
{
    // A negative code means no selection; the previous status and the command's state then stay as
    // they were.
    const int code = SymbolList->selectedCode();
    if (code < 0)
        return;
    LastUnicodeFormat = SymbolList->format();
    const QString family = QString::fromStdString(LastUnicodeFormat.FontName);
    LastUnicodeStatus = installedUnicodeStatus(family, code, SymbolList->isSymbolFont());
    StatusLine->setStatus(LastUnicodeStatus);
    BigPreview->setAccessibleName(accessibleCellName(family, code, SymbolList->isSymbolFont()));

    const bool available = LastUnicodeStatus.codePoint.has_value();
    ToClipboardasUnicodeText1->setEnabled(available);
    const QString hint =
        available ? kCopyUnicodeHint : LastUnicodeStatus.description + QLatin1Char('.');
    ToClipboardasUnicodeText1->setToolTip(hint);
    ToClipboardasUnicodeText1->setStatusTip(hint);
}

// Writes what the last refresh showed, as the copy as text writes the last rebuilt document.
void TMainForm::CopyUnicodeTextClick()
{
    if (!LastUnicodeStatus.codePoint)
        return;
    putUnicodeOnClipboard(composeUnicodeCopy(*LastUnicodeStatus.codePoint, LastUnicodeFormat,
                                             LastUnicodeStatus.glyphFamily));
    rememberCopiedSymbol();
}

} // namespace glyphwell
