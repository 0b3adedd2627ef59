#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

#include "core/settings/ProfileFile.h"
#include "core/settings/SettingsLocation.h"
#include "core/settings/SymbolSections.h"
#include "ui/main/MainWindow.h"
#include "ui/widgets/SymbolListBox.h"

namespace glyphwell {

void MainWindow::connectFavouriteCommands()
{
    favouriteAction_ = new QAction(tr("Add to Favourites"), this);
    favouriteAction_->setObjectName(QStringLiteral("AddToFavourites1"));
    favouriteAction_->setCheckable(true);
    favouriteAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    favouriteAction_->setShortcutContext(Qt::WindowShortcut);
    favouriteAction_->setToolTip(tr("Mark the selected symbol as a favourite; again to unmark it"));
    addAction(favouriteAction_);
    gridMenu_->addAction(favouriteAction_);
    wire(favouriteAction_, &MainWindow::toggleFavourite);

    // The star gets its text when first shown: laying out a character that the interface font
    // lacks makes the toolkit look through every installed family for one that has it, which
    // a start with thousands of fonts would pay for a mark it may never show.
    favouriteStar_ = new QLabel(statusBar());
    favouriteStar_->setObjectName(QStringLiteral("FavouriteStar"));
    favouriteStar_->setAccessibleName(tr("Favourite"));
    favouriteStar_->setToolTip(tr("This symbol is one of your favourites (Ctrl+D unmarks it)"));
    statusBar()->addPermanentWidget(favouriteStar_);
    favouriteStar_->hide();
}

void MainWindow::toggleFavourite()
{
    const int code = selectedCode();
    if (code < kFirstCode || code > kLastCode)
        return;
    ProfileFile file(SettingsLocation::path(), SettingsLocation::seedPath());
    const FormattedSymbol symbol{symbolFormat(), code};
    // The action's own check follows the click; the file's answer is the one that counts.
    glyphwell::toggleFavourite(file, symbol);
    favourites_ = loadFavourites(file);
    showFavouriteMark();
}

void MainWindow::showFavouriteMark()
{
    const int code = selectedCode();
    const bool marked =
        code >= kFirstCode && isFavourite(favourites_, FormattedSymbol{symbolFormat(), code});
    favouriteAction_->setChecked(marked);
    if (marked && favouriteStar_->text().isEmpty())
        favouriteStar_->setText(QStringLiteral("\u2605"));
    favouriteStar_->setVisible(marked);
}

} // namespace glyphwell
