#include "app/Getsym.h"

#include <QCheckBox>
#include <QPushButton>

// Tray and minimise: not built yet; the controls are present but disabled.

namespace glyphwell {

void TMainForm::connectTrayCommands()
{
    MinTray->setEnabled(false);
    Minimizebutton->setEnabled(false);
}

void TMainForm::MinTrayClick() {}
void TMainForm::MinimizebuttonClick() {}
void TMainForm::TrayIconClick() {}
void TMainForm::TrayIconDblClick() {}
void TMainForm::mnuShowItsTimeClick() {}

} // namespace glyphwell
