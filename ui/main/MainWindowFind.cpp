#include "ui/main/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <optional>

#include "core/settings/ProfileFile.h"
#include "core/settings/RecentSymbols.h"
#include "core/settings/SettingsLocation.h"
#include "core/settings/SymbolSections.h"
#include "core/symbols/FontListRules.h"
#include "core/symbols/SymbolSearch.h"
#include "core/symbols/SymbolText.h"
#include "core/symbols/UnicodeEquivalent.h"
#include "core/system/UserError.h"
#include "core/text/RtfWriter.h"
#include "core/window/CompanionPlacement.h"
#include "ui/dialogs/FindSymbolWindow.h"
#include "ui/kit/MenuItemDrag.h"
#include "ui/kit/Shell.h"
#include "ui/kit/WorkArea.h"
#include "ui/widgets/SymbolListBox.h"

namespace glyphwell {
namespace {

// How wide a recent symbol's caption may grow, in average characters of the menu's font.
constexpr int kRecentCaptionCharacters = 48;

ProfileFile recentSettingsFile()
{
    return ProfileFile(SettingsLocation::path(), SettingsLocation::seedPath());
}

SymbolSearchResult searchRowOf(const RecentSymbol& symbol)
{
    SymbolSearchResult row;
    row.family = QString::fromStdString(symbol.format.fontName);
    row.code = symbol.code;
    if (const auto codePoint =
            unicodeEquivalent(row.family, symbol.code, isSymbolFamily(row.family))) {
        row.codePoint = *codePoint;
        row.name = unicodeName(*codePoint);
    }
    return row;
}

QIcon recentIcon(const RecentSymbol& symbol, int pixels)
{
    QPixmap picture(pixels, pixels);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    SymbolFormat format = symbol.format;
    painter.setFont(symbolFontWithPixelHeight(format, pixels * 3 / 4));
    painter.setPen(QColor::fromRgb(static_cast<QRgb>(format.color)));
    painter.drawText(
        picture.rect(), Qt::AlignCenter,
        symbolText(symbol.code, isSymbolFamily(QString::fromStdString(format.fontName))));
    return QIcon(picture);
}

// Where it covers the least of the main window, and never its buttons where it can help it.
void placeBeside(QWidget* window, const QWidget* main, const QWidget* controls)
{
    const QRect frame = main->frameGeometry();
    const QScreen* screen = main->screen();
    const QRect available = screen ? screen->availableGeometry() : frame;
    // Before its first showing the window has no frame yet: the frame it will get is allowed for.
    const FitSize frameRoom = frameAllowance(screen);
    const QSize size = window->frameGeometry().size().expandedTo(
        window->size() + QSize(frameRoom.width, frameRoom.height));
    const QRect controlsOnScreen(controls->mapToGlobal(QPoint(0, 0)), controls->size());
    window->move(companionWindowPosition(frame, controlsOnScreen, size, available));
}

} // namespace

void MainWindow::connectFindCommands()
{
    findSymbolAction_ = new QAction(tr("Find Symbol..."), this);
    findSymbolAction_->setObjectName(QStringLiteral("FindSymbol1"));
    findSymbolAction_->setShortcut(QKeySequence::Find);
    fileMenu_->insertAction(fileMenu_->actions().value(0), findSymbolAction_);
    fileMenu_->insertSeparator(fileMenu_->actions().value(1));
    wire(findSymbolAction_, &MainWindow::findSymbol);

    recentMenu_ = new QMenu(tr("Recent"), copyMenu_);
    recentMenu_->setObjectName(QStringLiteral("RecentSymbols1"));
    copyMenu_->addSeparator();
    copyMenu_->addMenu(recentMenu_);
    // Read when it opens, so that it shows what other running copies added too.
    connect(recentMenu_, &QMenu::aboutToShow, this,
            [this] { guarded(&MainWindow::rebuildRecentMenu); });
    // A menu that has never been opened still needs an entry for the keyboard to reach it.
    rebuildRecentMenu();

    favouritesMenu_ = new QMenu(tr("Favourites"), copyMenu_);
    favouritesMenu_->setObjectName(QStringLiteral("Favourites1"));
    copyMenu_->addMenu(favouritesMenu_);
    connect(favouritesMenu_, &QMenu::aboutToShow, this,
            [this] { guarded(&MainWindow::rebuildFavouritesMenu); });
    rebuildFavouritesMenu();
    // Their items drag the symbols they copy, as the Find window's rows do.
    for (QMenu* menu : {recentMenu_, favouritesMenu_}) {
        new MenuItemDrag(menu, [this](QAction* item) {
            if (const auto symbol = parseRecentEntry(item->data().toString().toStdString()))
                runGuarded([&] { dragSymbol(*symbol, this); });
        });
    }
}

std::vector<SymbolSearchResult>
MainWindow::searchRowsOf(const std::vector<FormattedSymbol>& symbols)
{
    std::vector<SymbolSearchResult> rows;
    for (const FormattedSymbol& symbol : symbols)
        rows.push_back(searchRowOf(symbol));
    return rows;
}

void MainWindow::rebuildRecentMenu()
{
    fillSymbolMenu(recentMenu_, loadRecentSymbols(recentSettingsFile()),
                   tr("No symbols copied yet"));
}

void MainWindow::rebuildFavouritesMenu()
{
    favourites_ = loadFavourites(recentSettingsFile());
    fillSymbolMenu(favouritesMenu_, favourites_, tr("No favourites yet: Ctrl+D marks one"));
}

// Each item copies its symbol again as rich text in its own format, without changing the main
// window, and puts it in front of the recently copied ones.
void MainWindow::fillSymbolMenu(QMenu* menu, const std::vector<FormattedSymbol>& symbols,
                                const QString& emptyText)
{
    menu->clear();
    if (symbols.empty()) {
        menu->addAction(emptyText)->setEnabled(false);
        return;
    }
    const int iconPixels = menu->style()->pixelMetric(QStyle::PM_SmallIconSize);
    const QFontMetrics metrics = menu->fontMetrics();
    const int captionWidth = kRecentCaptionCharacters * metrics.averageCharWidth();
    for (const RecentSymbol& symbol : symbols) {
        // The middle goes, so that the font's start and the size and style stay in sight.
        const QString caption =
            metrics.elidedText(recentCaption(symbol), Qt::ElideMiddle, captionWidth);
        QAction* item = menu->addAction(recentIcon(symbol, iconPixels), caption);
        item->setData(QString::fromStdString(recentEntryText(symbol)));
        connect(item, &QAction::triggered, this, [this, symbol] {
            runGuarded([&] {
                putSymbolOnClipboard(
                    symbol.format, symbol.code,
                    isSymbolFamily(QString::fromStdString(symbol.format.fontName)));
                ProfileFile file = recentSettingsFile();
                rememberRecentSymbol(file, symbol);
            });
        });
    }
}

void MainWindow::findSymbol()
{
    if (!findWindow_) {
        findWindow_ = new FindSymbolWindow(this);
        findWindow_->setAttribute(Qt::WA_DeleteOnClose, false);
        // The index follows the current font only for a text font's own codes; which fonts of
        // the table are installed is read from the catalogue once for the window.
        findWindow_->setIndexBuilder([this,
                                      tableFamilies = std::optional<QStringList>()]() mutable {
            if (!tableFamilies)
                tableFamilies = installedTableFamilies();
            const QString current = QString::fromStdString(symbolFormat().fontName);
            const bool textFont = !hasUnicodeTable(current) && !symbolGrid_->fontIsSymbolFamily();
            return SymbolSearchIndex::build(*tableFamilies, textFont ? current : QString());
        });
        // A row is dragged as the symbol in its font at the design format.
        findWindow_->setDragContent([](const SymbolSearchResult& result) {
            FormattedSymbol symbol;
            symbol.format.fontName = result.family.toStdString();
            symbol.code = result.code;
            return symbolMimeData(symbol);
        });
        connect(findWindow_, &FindSymbolWindow::symbolChosen, this,
                [this](const QString& family, int code) {
                    runGuarded([&] { selectFoundSymbol(family, code); });
                });
        // The index is built from the grid's font, which follows the font box only once the
        // choice is handled: the box's own change comes too early.
        connect(symbolGrid_, &SymbolListBox::fontChanged, findWindow_,
                [this] { findWindow_->invalidateIndex(); });
    }
    favourites_ = loadFavourites(recentSettingsFile());
    findWindow_->setFavouriteSymbols(searchRowsOf(favourites_));
    findWindow_->setRecentSymbols(searchRowsOf(loadRecentSymbols(recentSettingsFile())));
    if (!findWindow_->isVisible() && !findWindow_->property("placed").toBool()) {
        // Beside the main window the first time, so that the grid stays in sight as results
        // are chosen; where the user left it afterwards.
        placeBeside(findWindow_, this, rightColumn_);
        findWindow_->setProperty("placed", true);
    }
    findWindow_->show();
    findWindow_->raise();
    findWindow_->activateWindow();
}

void MainWindow::selectFoundSymbol(const QString& family, int code)
{
    auto entryOf = [this, &family] { return fontBox_->findText(family, Qt::MatchFixedString); };
    int entry = entryOf();
    if (entry < 0) {
        // A font that is gone (a recent symbol's, say) is told of before the list changes: the
        // window stays as it was.
        const QStringList allFonts =
            fontListContent(true, installedFontFamilies(), fontsAtStartup()).entries;
        if (!allFonts.contains(family, Qt::CaseInsensitive))
            throw UserError("The font " + family.toStdString() + " is not installed");
        loadFontList(true);
        entry = entryOf();
    }
    if (entry < 0)
        throw UserError("The font " + family.toStdString() + " is not installed");
    if (entry != fontBox_->currentIndex()) {
        fontBox_->setCurrentIndex(entry);
        fontChosen();
    }
    symbolGrid_->setSelectedIndex(indexOfCode(code));
    refreshSelection();
}

void MainWindow::rememberCopiedSymbol()
{
    RecentSymbol symbol;
    symbol.format = symbolFormat();
    symbol.code = selectedCode();
    if (symbol.code < kFirstCode || symbol.code > kLastCode)
        return;
    ProfileFile file = recentSettingsFile();
    rememberRecentSymbol(file, symbol);
}

} // namespace glyphwell
