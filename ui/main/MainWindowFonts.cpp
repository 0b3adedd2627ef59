#include "ui/main/MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListView>
#include <QStringListModel>

#include "core/fonts/FontCatalogue.h"
#include "core/fonts/FontSources.h"
#include "core/symbols/FontListRules.h"
#include "ui/kit/Shell.h"
#include "ui/widgets/SymbolListBox.h"

namespace glyphwell {

void MainWindow::connectFontListCommands()
{
    startReadingFontCatalogue();

    // The entries arrive as one sorted list and go into the box in one step: thousands of
    // fonts added one by one, or a box that measures them all, would slow every rebuild.
    fontListModel_ = new QStringListModel(fontBox_);
    fontBox_->setModel(fontListModel_);
    fontBox_->setEditable(false);
    if (auto* list = qobject_cast<QListView*>(fontBox_->view()))
        list->setUniformItemSizes(true);

    // Only a pick by the user (mouse or keys) is a click; the program's own choices are not.
    connect(fontBox_, &QComboBox::activated, this, [this] { guarded(&MainWindow::fontChosen); });
    connect(allFontsCheckBox_, &QCheckBox::clicked, this,
            [this] { guarded(&MainWindow::toggleAllFonts); });
    // A font the program took from Wine's or Windows' folders is named with its source, since
    // other programs do not see it.
    connect(fontBox_, &QComboBox::currentIndexChanged, this, [this] { showFontSource(); });
    wire(makeAvailableAction_, &MainWindow::makeFontAvailable);
}

void MainWindow::showFontSource()
{
    const std::string family = fontNameOfEntry(fontBox_->currentText());
    const std::string source = fontSourceDescription(family);
    fontBox_->setToolTip(source.empty() ? QString()
                                        : QString::fromStdString(family + ": " + source));
    makeAvailableAction_->setVisible(addedFontOf(family).has_value() && !madeAvailable(family));
}

void MainWindow::makeFontAvailable()
{
    const std::string family = fontNameOfEntry(fontBox_->currentText());
    const std::optional<AddedFont> font = addedFontOf(family);
    if (!font || madeAvailable(family))
        return;
    const std::string folder = userFontsFolder();
    const QString file = QString::fromStdString(font->path.substr(font->path.rfind('/') + 1));
    if (!askOkCancel(tr("Make Font Available to Other Programs"),
                     tr("%1 will be copied to %2, your fonts folder, where every program "
                        "started from now on finds it.")
                         .arg(file, QString::fromStdString(folder))))
        return;
    makeFontAvailableToOtherPrograms(*font, folder);
    showFontSource();
}

void MainWindow::fillFontBox(bool all)
{
    const FontListContent content = fontListContent(all, installedFontFamilies(), fontsAtStartup());
    if (content.symbolListFellBack) {
        // The box is empty while the user reads why the other list comes.
        fontListModel_->setStringList({});
        showInformation(QString::fromLatin1(kNoSymbolFontsMessage));
    }
    fontListModel_->setStringList(content.entries);
}

void MainWindow::loadFontList(bool all, bool firstStart)
{
    fontBox_->setCurrentIndex(-1);
    fillFontBox(all);
    rememberedSettings().globalAllFonts = all;
    allFontsCheckBox_->setChecked(all);

    if (fontBox_->count() > 0)
        fontBox_->setCurrentIndex(0);
    const int remembered =
        rememberedFontEntry(fontListModel_->stringList(),
                            QString::fromStdString(rememberedSettings().globalLastFontName));
    if (remembered >= 0)
        fontBox_->setCurrentIndex(remembered);

    symbolGrid_->setSelectedIndex(restoredGridSelection(
        rememberedSettings().globalLastSelected, symbolGrid_->selectedIndex(), kSymbolCount - 1));
    // With no entry at all the name is empty and the grid falls back on the default font.
    symbolGrid_->setFontName(
        fontBox_->currentIndex() >= 0 ? fontNameOfEntry(fontBox_->currentText()) : std::string());
    // A first start shows a symbol of the font, not a stand-in for one this copy lacks; the
    // save below already holds it.
    if (firstStart)
        symbolGrid_->setSelectedIndex(
            firstDrawnSelection(symbolGrid_->selectedIndex(), kSymbolCount,
                                [this](int index) { return symbolGrid_->hasGlyph(index); }));
    saveSettings();
}

void MainWindow::fontChosen()
{
    if (fontBox_->currentIndex() < 0)
        return;
    // The grid follows the font at once; the preview and the document wait for the next
    // refresh, and the column count for the next size change.
    symbolGrid_->setFontName(fontNameOfEntry(fontBox_->currentText()));
    saveSettings();
}

void MainWindow::toggleAllFonts()
{
    loadFontList(allFontsCheckBox_->isChecked());
}

} // namespace glyphwell
