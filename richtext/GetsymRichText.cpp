#include "app/Getsym.h"

#include <QPushButton>

// One-symbol document and copy as text: not built yet.

namespace glyphwell {

void TMainForm::connectRichTextCommands()
{
    CopyCharButton->setEnabled(false);
}

void TMainForm::RebuildSymbolDocument() {}
void TMainForm::CopyCharButtonClick() {}
void TMainForm::SymbolListDblClick() {}

} // namespace glyphwell
