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
    fontListModel = new QStringListModel(fontBox);
    fontBox->setModel(fontListModel);
    fontBox->setEditable(false);
    if (auto* list = qobject_cast<QListView*>(fontBox->view()))
        list->setUniformItemSizes(true);

    // Only a pick by the user (mouse or keys) is a click; the program's own choices are not.
    connect(fontBox, &QComboBox::activated, this, [this] { guarded(&MainWindow::fontChosen); });
    connect(allFontsCheckBox, &QCheckBox::clicked, this,
            [this] { guarded(&MainWindow::toggleAllFonts); });
    // A font the program took from Wine's or Windows' folders is named with its source, since
    // other programs do not see it.
    connect(fontBox, &QComboBox::currentIndexChanged, this, [this] {
        const std::string family = fontNameOfEntry(fontBox->currentText());
        const std::string source = fontSourceDescription(family);
        fontBox->setToolTip(source.empty() ? QString()
                                           : QString::fromStdString(family + ": " + source));
    });
}

void MainWindow::fillFontBox(bool all)
{
    const FontListContent content = fontListContent(all, installedFontFamilies(), fontsAtStartup());
    if (content.SymbolListFellBack) {
        // The box is empty while the user reads why the other list comes.
        fontListModel->setStringList({});
        showInformation(QString::fromLatin1(kNoSymbolFontsMessage));
    }
    fontListModel->setStringList(content.Entries);
}

void MainWindow::loadFontList(bool all, bool firstStart)
{
    fontBox->setCurrentIndex(-1);
    fillFontBox(all);
    rememberedSettings().GlobalAllFonts = all;
    allFontsCheckBox->setChecked(all);

    if (fontBox->count() > 0)
        fontBox->setCurrentIndex(0);
    const int remembered =
        rememberedFontEntry(fontListModel->stringList(),
                            QString::fromStdString(rememberedSettings().GlobalLastFontName));
    if (remembered >= 0)
        fontBox->setCurrentIndex(remembered);

    symbolGrid->setSelectedIndex(restoredGridSelection(
        rememberedSettings().GlobalLastSelected, symbolGrid->selectedIndex(), kSymbolCount - 1));
    // With no entry at all the name is empty and the grid falls back on the default font.
    symbolGrid->setFontName(fontBox->currentIndex() >= 0 ? fontNameOfEntry(fontBox->currentText())
                                                         : std::string());
    // A first start shows a symbol of the font, not a stand-in for one this copy lacks; the
    // save below already holds it.
    if (firstStart)
        symbolGrid->setSelectedIndex(
            firstDrawnSelection(symbolGrid->selectedIndex(), kSymbolCount,
                                [this](int index) { return symbolGrid->hasGlyph(index); }));
    saveSettings();
}

void MainWindow::fontChosen()
{
    if (fontBox->currentIndex() < 0)
        return;
    // The grid follows the font at once; the preview and the document wait for the next
    // refresh, and the column count for the next size change.
    symbolGrid->setFontName(fontNameOfEntry(fontBox->currentText()));
    saveSettings();
}

void MainWindow::toggleAllFonts()
{
    loadFontList(allFontsCheckBox->isChecked());
}

} // namespace glyphwell
