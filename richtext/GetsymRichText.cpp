#include "app/Getsym.h"

#include <QAction>
#include <QPushButton>

#include "browser/SymbolListBox.h"
#include "richtext/RtfWriter.h"

namespace glyphwell {

void TMainForm::connectRichTextCommands()
{
    WPRichText1.SetReadOnly(true);
    connect(CopyCharButton, &QPushButton::clicked, this,
            [this] { guarded(&TMainForm::CopyCharButtonClick); });
    CopyCharButton->setEnabled(true);
    wire(ToClipboardasRTFText1, &TMainForm::CopyCharButtonClick);
    // The first click of the double click has already selected the cell and run the refresh.
    connect(SymbolList, &SymbolListBox::itemDoubleClicked, this,
            [this] { guarded(&TMainForm::SymbolListDblClick); });
}

void TMainForm::RebuildSymbolDocument()
{
    rebuildOneSymbolDocument(WPRichText1, SymbolList->format(), SymbolList->selectedCode(),
                             SymbolList->isSymbolFont());
}

// Writes the document as the last rebuild left it; a change that was not followed by a
// refresh is not seen here.
void TMainForm::CopyCharButtonClick()
{
    WPRichText1.SelectAll();
    putOnClipboard(WPRichText1);
    WPRichText1.ClearSelection();
    WPRichText1.Relayout();
    rememberCopiedSymbol();
}

void TMainForm::SymbolListDblClick()
{
    CopyCharButtonClick();
}

} // namespace glyphwell
