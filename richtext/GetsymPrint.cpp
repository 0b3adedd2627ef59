#include "app/Getsym.h"

// Symbol set print: not built yet.

namespace glyphwell {

void TMainForm::connectPrintCommands() {}
void TMainForm::PrintSymbolSet1Click() {}

} // namespace glyphwell
