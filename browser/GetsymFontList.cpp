#include "app/Getsym.h"

#include <QCheckBox>
#include <QComboBox>

// Font list: not built yet; the grid keeps its design font.

namespace glyphwell {

void TMainForm::connectFontListCommands()
{
    SymbolSets->setEnabled(false);
    WhichFontsbutton->setEnabled(false);
}

void TMainForm::LoadFontsList(bool) {}
void TMainForm::LoadSymbolFontsList() {}
void TMainForm::LoadAllFontsList() {}
void TMainForm::SymbolSetsClick() {}
void TMainForm::WhichFontsButtonClick() {}

} // namespace glyphwell
