#include "ui/main/MainWindow.h"

#include <QAction>
#include <QPushButton>

#include "core/text/RtfWriter.h"
#include "ui/widgets/SymbolListBox.h"

namespace glyphwell {

void MainWindow::connectRichTextCommands()
{
    symbolDocument.SetReadOnly(true);
    connect(copyTextButton, &QPushButton::clicked, this,
            [this] { guarded(&MainWindow::copyAsText); });
    copyTextButton->setEnabled(true);
    wire(copyTextAction, &MainWindow::copyAsText);
    // The first click of the double click has already selected the cell and run the refresh.
    connect(symbolGrid, &SymbolListBox::itemDoubleClicked, this,
            [this] { guarded(&MainWindow::copyOnDoubleClick); });
}

void MainWindow::rebuildSymbolDocument()
{
    rebuildOneSymbolDocument(symbolDocument, symbolGrid->format(), symbolGrid->selectedCode(),
                             symbolGrid->fontIsSymbolFamily());
}

// Writes the document as the last rebuild left it; a change that was not followed by a
// refresh is not seen here.
void MainWindow::copyAsText()
{
    symbolDocument.SelectAll();
    putOnClipboard(symbolDocument);
    symbolDocument.ClearSelection();
    rememberCopiedSymbol();
}

void MainWindow::copyOnDoubleClick()
{
    copyAsText();
}

} // namespace glyphwell
