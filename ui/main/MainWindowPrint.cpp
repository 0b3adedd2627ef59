/*
 * Runs the symbol set print dialog modally, starting from the grid's current font, which has to be
 * set before exec() blocks.
 */
#include "ui/main/MainWindow.h"

#include <QAction>

#include "ui/dialogs/PrintSymbolSetDialog.h"
#include "ui/kit/Shell.h"
#include "ui/widgets/SymbolListBox.h"

namespace glyphwell {

void MainWindow::connectPrintCommands()
{
    wire(printAction_, &MainWindow::printSymbolSet);
}

void MainWindow::printSymbolSet()
{
    PrintSymbolSetDialog dialog(this);
    dialog.setFontName(symbolGrid_->format().fontName);
    centerWindow(&dialog);
    dialog.exec();
}

} // namespace glyphwell
