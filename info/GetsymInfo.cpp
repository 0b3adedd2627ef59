#include "app/Getsym.h"

// Information and help: not built yet.

namespace glyphwell {

void TMainForm::connectInfoCommands() {}
void TMainForm::ConfigurationInformation1Click() {}
void TMainForm::About1Click() {}
void TMainForm::Contents1Click() {}
void TMainForm::TechnicalSupport1Click() {}
void TMainForm::ConfigurationInformation2Click() {}
void TMainForm::GotoTarnwickSoftwareWebPage1Click() {}

} // namespace glyphwell
