#include <QAction>
#include <QPushButton>
#include <QStatusBar>

#include "core/fonts/FontMetrics.h"
#include "core/pictures/PictureFiles.h"
#include "core/pictures/SymbolPicture.h"
#include "core/pictures/SymbolSvg.h"
#include "core/system/Clipboard.h"
#include "core/system/DisplayMetrics.h"
#include "core/system/FileWriter.h"
#include "core/system/UserError.h"
#include "ui/dialogs/PictureSizeDialog.h"
#include "ui/main/MainWindow.h"
#include "ui/widgets/SymbolListBox.h"

namespace glyphwell {

void MainWindow::connectExportCommands()
{
    connect(copyPictureButton_, &QPushButton::clicked, this,
            [this] { guarded(&MainWindow::copyAsPicture); });
    copyPictureButton_->setEnabled(true);
    wire(copyPictureAction_, &MainWindow::copyAsPicture);
    wire(saveWmfAction_, &MainWindow::saveAsWmf);
    wire(saveBmpAction_, &MainWindow::saveAsBmp);
    wire(saveSvgAction_, &MainWindow::saveAsSvg);
    wire(savePngAction_, &MainWindow::saveAsPng);
    connectAsCodeCommands();
}

std::unique_ptr<SymbolPicture> MainWindow::createPicture()
{
    const int index = symbolGrid_->selectedIndex();
    if (index < 0)
        throw UserError("List index out of bounds");
    // What the preview shows: a code this copy of the font has no glyph for is its stand-in,
    // whose records name the covering font and the character, so that receivers draw it too.
    if (const std::optional<StandIn> standIn = symbolGrid_->standIn(index))
        return buildStandInPicture(symbolFormat(), codeOfIndex(index), *standIn,
                                   currentDisplayMetrics(), freeTypeFontMetrics());
    return buildSymbolPicture(symbolFormat(), codeOfIndex(index), currentDisplayMetrics(),
                              freeTypeFontMetrics());
}

void MainWindow::copyAsPicture()
{
    const std::unique_ptr<SymbolPicture> picture = createPicture();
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
    rememberCopiedSymbol();
    tellOfStandIn(PictureHandOver::Copied);
}

void MainWindow::tellOfStandIn(PictureHandOver how)
{
    const int index = symbolGrid_->selectedIndex();
    const std::optional<StandIn> standIn = symbolGrid_->standIn(index);
    if (!standIn)
        return;
    standInNote_ = standInPictureNote(how, QString::fromStdString(symbolGrid_->format().fontName),
                                      codeOfIndex(index), *standIn);
    // No timeout: the note is true until the selection or the format changes.
    statusBar()->showMessage(standInNote_);
}

// Only the note itself goes: a menu item's status tip shown meanwhile stays.
void MainWindow::forgetStandInNote()
{
    if (!standInNote_.isEmpty() && statusBar()->currentMessage() == standInNote_)
        statusBar()->clearMessage();
    standInNote_.clear();
}

std::unique_ptr<SymbolPicture> MainWindow::pictureAtChosenSize()
{
    std::unique_ptr<SymbolPicture> picture = createPicture();
    const std::optional<QSize> size = askPictureSize(this, *picture);
    if (!size)
        return nullptr;
    picture->setPixelWidth(size->width());
    picture->setPixelHeight(size->height());
    return picture;
}

void MainWindow::saveAsWmf()
{
    if (!saveWmfDialog_.execute(this))
        return;
    const std::unique_ptr<SymbolPicture> picture = pictureAtChosenSize();
    if (!picture)
        return;
    // The bytes are ready before the file is touched, so a failure leaves it as it was.
    const std::string bytes = metafileFormBytes(*picture, saveWmfDialog_.fileName);
    writeFileAtomically(saveWmfDialog_.fileName, bytes);
    tellOfStandIn(PictureHandOver::Saved);
}

void MainWindow::saveAsBmp()
{
    if (!saveBmpDialog_.execute(this))
        return;
    const std::unique_ptr<SymbolPicture> picture = pictureAtChosenSize();
    if (!picture)
        return;
    const std::string bytes = bitmapFormBytes(*picture, symbolFormat().color);
    writeFileAtomically(saveBmpDialog_.fileName, bytes);
    tellOfStandIn(PictureHandOver::Saved);
}

void MainWindow::savePictureAtChosenSize(SaveFileDialog& dialog,
                                         std::string (*bytes)(const SymbolPicture& picture))
{
    const std::unique_ptr<SymbolPicture> picture = pictureAtChosenSize();
    if (!picture || !dialog.execute(this))
        return;
    writeFileAtomically(dialog.fileName, bytes(*picture));
    tellOfStandIn(PictureHandOver::Saved);
}

void MainWindow::saveAsSvg()
{
    savePictureAtChosenSize(saveSvgDialog_, [](const SymbolPicture& picture) {
        return svgBytes(picture, freeTypeFontMetrics());
    });
}

void MainWindow::saveAsPng()
{
    savePictureAtChosenSize(savePngDialog_, pngBytes);
}

} // namespace glyphwell
