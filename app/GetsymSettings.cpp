#include "app/Getsym.h"

// Settings file and window placement: not built yet.

namespace glyphwell {

void TMainForm::LoadRememberedSettings() {}
void TMainForm::SaveRememberedSettings() {}
void TMainForm::SaveWindowPlacement() {}
void TMainForm::LoadWindowPlacement() {}

} // namespace glyphwell
