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
    favouriteAction = new QAction(tr("Add to Favourites"), this);
    favouriteAction->setObjectName(QStringLiteral("AddToFavourites1"));
    favouriteAction->setCheckable(true);
    favouriteAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    favouriteAction->setShortcutContext(Qt::WindowShortcut);
    favouriteAction->setToolTip(tr("Mark the selected symbol as a favourite; again to unmark it"));
    addAction(favouriteAction);
    gridMenu->addAction(favouriteAction);
    wire(favouriteAction, &MainWindow::toggleFavourite);

    favouriteStar = new QLabel(QStringLiteral("\u2605"), statusBar());
    favouriteStar->setObjectName(QStringLiteral("FavouriteStar"));
    favouriteStar->setAccessibleName(tr("Favourite"));
    favouriteStar->setToolTip(tr("This symbol is one of your favourites (Ctrl+D unmarks it)"));
    statusBar()->addPermanentWidget(favouriteStar);
    favouriteStar->hide();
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
    favourites = loadFavourites(file);
    showFavouriteMark();
}

void MainWindow::showFavouriteMark()
{
    const int code = selectedCode();
    const bool marked =
        code >= kFirstCode && isFavourite(favourites, FormattedSymbol{symbolFormat(), code});
    favouriteAction->setChecked(marked);
    favouriteStar->setVisible(marked);
}

} // namespace glyphwell
