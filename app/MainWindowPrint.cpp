/*
 * Opens the print dialog for the grid's current font; only the font name is passed on, before exec
 * blocks until the dialog closes.
 */
#include "app/MainWindow.h"

#include <QAction>

#include "app/Shell.h"
#include "browser/SymbolListBox.h"
#include "richtext/PrintSymbolSetDialog.h"

namespace glyphwell {

void MainWindow::connectPrintCommands()
{
    wire(printAction, &MainWindow::printSymbolSet);
}

void MainWindow::printSymbolSet()
{
    PrintSymbolSetDialog dialog(mainWindow());
    dialog.setFontName(symbolGrid->format().FontName);
    centerWindow(&dialog);
    dialog.exec();
}

} // namespace glyphwell
