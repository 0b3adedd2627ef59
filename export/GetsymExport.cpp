#include "app/Getsym.h"

#include <QPushButton>

// Picture copy and save: not built yet.

namespace glyphwell {

void TMainForm::connectExportCommands()
{
    CopyWMFButton->setEnabled(false);
}

void TMainForm::CopyWMFButtonClick() {}
void TMainForm::SaveSymbolasWMF1Click() {}
void TMainForm::SaveSymbolasBMP1Click() {}

} // namespace glyphwell
