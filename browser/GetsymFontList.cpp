#include "app/Getsym.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListView>
#include <QStringListModel>

#include "app/Shell.h"
#include "browser/FontListRules.h"
#include "browser/SymbolListBox.h"
#include "platform/FontCatalogue.h"

namespace glyphwell {

void TMainForm::connectFontListCommands()
{
    startReadingFontCatalogue();

    // The entries arrive as one sorted list and go into the box in one step: thousands of
    // fonts added one by one, or a box that measures them all, would slow every rebuild.
    SymbolSetsModel = new QStringListModel(SymbolSets);
    SymbolSets->setModel(SymbolSetsModel);
    SymbolSets->setEditable(false);
    if (auto* list = qobject_cast<QListView*>(SymbolSets->view()))
        list->setUniformItemSizes(true);

    // Only a pick by the user (mouse or keys) is a click; the program's own choices are not.
    connect(SymbolSets, &QComboBox::activated, this,
            [this] { guarded(&TMainForm::SymbolSetsClick); });
    connect(WhichFontsbutton, &QCheckBox::clicked, this,
            [this] { guarded(&TMainForm::WhichFontsButtonClick); });
}

void TMainForm::fillSymbolSets(QStringList names)
{
    sortLikeFontBox(names);
    SymbolSetsModel->setStringList(names);
}

void TMainForm::LoadSymbolFontsList()
{
    fillSymbolSets(symbolFamilyNames(installedFontFamilies()));
    if (SymbolSets->count() == 0) {
        showInformation(QString::fromLatin1(kNoSymbolFontsMessage));
        LoadAllFontsList();
    }
}

void TMainForm::LoadAllFontsList()
{
    fillSymbolSets(trueTypeFamilyNames(installedFontFamilies()));
    if (SymbolSets->count() == 0) {
        QStringList everything;
        for (const std::string& name : fontsAtStartup())
            everything.push_back(QString::fromStdString(name));
        fillSymbolSets(everything);
    }
}

void TMainForm::LoadFontsList(bool all)
{
    SymbolSets->setCurrentIndex(-1);
    if (all)
        LoadAllFontsList();
    else
        LoadSymbolFontsList();
    rememberedSettings().GlobalAllFonts = all;
    WhichFontsbutton->setChecked(all);

    if (SymbolSets->count() > 0)
        SymbolSets->setCurrentIndex(0);
    const int remembered =
        rememberedFontEntry(SymbolSetsModel->stringList(),
                            QString::fromStdString(rememberedSettings().GlobalLastFontName));
    if (remembered >= 0)
        SymbolSets->setCurrentIndex(remembered);

    SymbolList->setSelectedIndex(restoredGridSelection(
        rememberedSettings().GlobalLastSelected, SymbolList->selectedIndex(), kSymbolCount - 1));
    // With no entry at all the name is empty and the grid falls back on the default font.
    SymbolList->setFontName(SymbolSets->currentIndex() >= 0
                                ? fontNameOfEntry(SymbolSets->currentText())
                                : std::string());
    SaveRememberedSettings();
}

void TMainForm::SymbolSetsClick()
{
    if (SymbolSets->currentIndex() < 0)
        return;
    // The grid follows the font at once; the preview and the document wait for the next
    // refresh, and the column count for the next size change.
    SymbolList->setFontName(fontNameOfEntry(SymbolSets->currentText()));
    SaveRememberedSettings();
}

void TMainForm::WhichFontsButtonClick()
{
    LoadFontsList(WhichFontsbutton->isChecked());
}

} // namespace glyphwell
