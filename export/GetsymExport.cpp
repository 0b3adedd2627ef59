/*
 * Turns the symbol selected in the list into clipboard content or a picture file. Each command
 * starts from CreateWMF, which builds a fresh SymbolPicture from the current format and selection
 * and throws when nothing is selected. The clipboard command offers that picture in several
 * formats at once; the save commands go through pictureAtChosenSize, where a null picture means
 * that the user cancelled. Encoding finishes before writeFileAtomically is called, so an encoder
 * that throws never reaches the file.
 */
#include <QAction>
#include <QPushButton>

#include "app/Getsym.h"
#include "browser/SymbolListBox.h"
#include "export/PictureFiles.h"
#include "export/PictureSizeDialog.h"
#include "export/SymbolPicture.h"
#include "export/SymbolSvg.h"
#include "platform/Clipboard.h"
#include "platform/DisplayMetrics.h"
#include "platform/FileWriter.h"
#include "platform/FontMetrics.h"
#include "platform/UserError.h"

namespace glyphwell {

void TMainForm::connectExportCommands()
{
    connect(CopyWMFButton, &QPushButton::clicked, this,
            [this] { guarded(&TMainForm::CopyWMFButtonClick); });
    CopyWMFButton->setEnabled(true);
    wire(ToClipboardasWMF1, &TMainForm::CopyWMFButtonClick);
    wire(SaveSymbolasWMF1, &TMainForm::SaveSymbolasWMF1Click);
    wire(SaveSymbolasBMP1, &TMainForm::SaveSymbolasBMP1Click);
    wire(SaveSymbolasSVG1, &TMainForm::SaveSymbolasSVG1Click);
    wire(SaveSymbolasPNG1, &TMainForm::SaveSymbolasPNG1Click);
    connectAsCodeCommands();
}

std::unique_ptr<SymbolPicture> TMainForm::CreateWMF()
{
    const int index = SymbolList->selectedIndex();
    // A negative index means no selection, and it must be stopped here, before codeOfIndex turns
    // it into a character code.
    if (index < 0)
        throw UserError("List index out of bounds");
    return buildSymbolPicture(symbolFormat(), codeOfIndex(index), currentDisplayMetrics(),
                              freeTypeFontMetrics());
}

void TMainForm::CopyWMFButtonClick()
{
    const std::unique_ptr<SymbolPicture> picture = CreateWMF();
    // This may refer into the picture, so the picture has to outlive the replaceContent call.
    const std::string& emf = picture->emfBytes();
    // This desktop's clipboard has no enhanced-metafile format of its own: the metafile goes
    // under the names programs paste one from, and a PNG of the 75-pixel frame stands in
    // for programs that read no metafile; the SVG for those that take vectors but no EMF.
    systemClipboard().replaceContent({
        {"image/emf", emf},
        {"image/x-emf", emf},
        {"application/x-openoffice-emf;windows_formatname=\"Image EMF\"", emf},
        {"image/png", pngBytes(*picture)},
        {"image/svg+xml", svgBytes(*picture, freeTypeFontMetrics())},
    });
    // Reached only when building, encoding and the clipboard call have not thrown, so a failed
    // copy is not remembered.
    rememberCopiedSymbol();
}

std::unique_ptr<SymbolPicture> TMainForm::pictureAtChosenSize()
{
    std::unique_ptr<SymbolPicture> picture = CreateWMF();
    const std::optional<QSize> size = askPictureSize(*picture);
    if (!size)
        return nullptr;
    picture->setPixelWidth(size->width());
    picture->setPixelHeight(size->height());
    return picture;
}

// The name is asked for before the size, and SaveWMFDialog keeps it even when the size dialog is
// then cancelled.
void TMainForm::SaveSymbolasWMF1Click()
{
    if (!SaveWMFDialog.Execute(this))
        return;
    const std::unique_ptr<SymbolPicture> picture = pictureAtChosenSize();
    if (!picture)
        return;
    // The bytes are ready before the file is touched, so a failure leaves it as it was.
    const std::string bytes = metafileFormBytes(*picture, SaveWMFDialog.FileName);
    writeFileAtomically(SaveWMFDialog.FileName, bytes);
}

void TMainForm::SaveSymbolasBMP1Click()
{
    if (!SaveBMPDialog.Execute(this))
        return;
    const std::unique_ptr<SymbolPicture> picture = pictureAtChosenSize();
    if (!picture)
        return;
    const std::string bytes = bitmapFormBytes(*picture, symbolFormat().Color);
    writeFileAtomically(SaveBMPDialog.FileName, bytes);
}

// Asks for the size first and the name second, and calls the encoder only once both are given.
void TMainForm::savePictureAtChosenSize(SaveFileDialog& dialog,
                                        std::string (*bytes)(const SymbolPicture& picture))
{
    const std::unique_ptr<SymbolPicture> picture = pictureAtChosenSize();
    if (!picture || !dialog.Execute(this))
        return;
    writeFileAtomically(dialog.FileName, bytes(*picture));
}

void TMainForm::SaveSymbolasSVG1Click()
{
    // The lambda must stay without captures to convert to the plain function pointer the helper
    // takes.
    savePictureAtChosenSize(SaveSVGDialog, [](const SymbolPicture& picture) {
        return svgBytes(picture, freeTypeFontMetrics());
    });
}

void TMainForm::SaveSymbolasPNG1Click()
{
    savePictureAtChosenSize(SavePNGDialog, pngBytes);
}

} // namespace glyphwell
