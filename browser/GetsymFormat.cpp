#include "app/Getsym.h"

#include <QToolButton>

#include "browser/AutoRepeatButton.h"

// Display format controls: not built yet; the controls are present but disabled.

namespace glyphwell {

void TMainForm::connectFormatCommands()
{
    for (QToolButton* button :
         {DFSColorButton1, BoldButton, ItalicButton, static_cast<QToolButton*>(RptSpeedButton1),
          static_cast<QToolButton*>(RptSpeedButton2), PSpeedButton1})
        button->setEnabled(false);
}

void TMainForm::SetSymbolListcolumns() {}
void TMainForm::RptSpeedButton1Click() {}
void TMainForm::RptSpeedButton2Click() {}
void TMainForm::PSpeedButton1Click() {}
void TMainForm::BoldButtonClick() {}
void TMainForm::ItalicButtonClick() {}
void TMainForm::DFSColorButton1ColorChange() {}

} // namespace glyphwell
