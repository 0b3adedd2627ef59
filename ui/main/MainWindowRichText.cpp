#include "ui/main/MainWindow.h"

#include <QAction>
#include <QPushButton>

#include "core/text/RtfWriter.h"
#include "ui/widgets/SymbolListBox.h"

namespace glyphwell {

void MainWindow::connectRichTextCommands()
{
    symbolDocument_.setReadOnly(true);
    connect(copyTextButton_, &QPushButton::clicked, this,
            [this] { guarded(&MainWindow::copyAsText); });
    copyTextButton_->setEnabled(true);
    wire(copyTextAction_, &MainWindow::copyAsText);
    // The first click of the double click has already selected the cell and run the refresh.
    connect(symbolGrid_, &SymbolListBox::itemDoubleClicked, this,
            [this] { guarded(&MainWindow::copyOnDoubleClick); });
}

void MainWindow::rebuildSymbolDocument()
{
    rebuildOneSymbolDocument(symbolDocument_, symbolGrid_->format(), symbolGrid_->selectedCode(),
                             symbolGrid_->fontIsSymbolFamily());
}

// Writes the document as the last rebuild left it; a change that was not followed by a
// refresh is not seen here.
void MainWindow::copyAsText()
{
    symbolDocument_.selectAll();
    putOnClipboard(symbolDocument_);
    symbolDocument_.clearSelection();
    rememberCopiedSymbol();
}

void MainWindow::copyOnDoubleClick()
{
    copyAsText();
}

} // namespace glyphwell
