/*
 * Connects the print command to a handler that opens a dialog preset with the font name in the
 * symbol list's current format.
 */
#include "app/Getsym.h"

#include <QAction>

#include "app/Shell.h"
#include "browser/SymbolListBox.h"
#include "richtext/PrintSymbolSetDialog.h"

namespace glyphwell {

void TMainForm::connectPrintCommands()
{
    wire(PrintSymbolSet1, &TMainForm::PrintSymbolSet1Click);
}

void TMainForm::PrintSymbolSet1Click()
{
    PrintSymbolSetDialog dialog(mainWindow());
    dialog.setFontName(SymbolList->format().FontName);
    centerWindow(&dialog);
    dialog.exec();
}

} // namespace glyphwell
