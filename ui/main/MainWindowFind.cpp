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

#include "core/fonts/FontCatalogue.h"
#include "core/settings/ProfileFile.h"
#include "core/settings/RecentSymbols.h"
#include "core/settings/SettingsLocation.h"
#include "core/symbols/SymbolSearch.h"
#include "core/symbols/SymbolText.h"
#include "core/symbols/UnicodeEquivalent.h"
#include "core/system/UserError.h"
#include "core/text/RtfWriter.h"
#include "ui/dialogs/FindSymbolWindow.h"
#include "ui/kit/Shell.h"
#include "ui/widgets/SymbolListBox.h"

namespace glyphwell {
namespace {

ProfileFile recentSettingsFile()
{
    return ProfileFile(SettingsLocation::path(), SettingsLocation::seedPath());
}

QStringList installedFamilyNames()
{
    QStringList names;
    for (const FontFamilyInfo& family : installedFontFamilies())
        names.append(QString::fromStdString(family.Name));
    return names;
}

SymbolSearchResult searchRowOf(const RecentSymbol& symbol)
{
    SymbolSearchResult row;
    row.family = QString::fromStdString(symbol.format.FontName);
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
    painter.setPen(QColor::fromRgb(static_cast<QRgb>(format.Color)));
    painter.drawText(
        picture.rect(), Qt::AlignCenter,
        symbolText(symbol.code, isSymbolFamily(QString::fromStdString(format.FontName))));
    return QIcon(picture);
}

// Beside the main window on the side with more room, inside the screen: where it overlaps,
// it covers the side of the main window rather than the grid's middle.
void placeBeside(QWidget* window, const QWidget* main)
{
    const QRect frame = main->frameGeometry();
    const QScreen* screen = main->screen();
    const QRect available = screen ? screen->availableGeometry() : frame;
    const QSize size = window->frameGeometry().size();
    const int gap = 8;
    const bool right = available.right() - frame.right() >= frame.left() - available.left();
    const int wanted = right ? frame.right() + gap : frame.left() - gap - size.width();
    const int left = std::clamp(wanted, available.left(),
                                std::max(available.left(), available.right() - size.width()));
    const int top = std::clamp(frame.top(), available.top(),
                               std::max(available.top(), available.bottom() - size.height()));
    window->move(left, top);
}

} // namespace

void MainWindow::connectFindCommands()
{
    findSymbolAction = new QAction(QStringLiteral("Find Symbol..."), this);
    findSymbolAction->setObjectName(QStringLiteral("FindSymbol1"));
    findSymbolAction->setShortcut(QKeySequence::Find);
    fileMenu->insertAction(fileMenu->actions().value(0), findSymbolAction);
    fileMenu->insertSeparator(fileMenu->actions().value(1));
    wire(findSymbolAction, &MainWindow::findSymbol);

    recentMenu = new QMenu(QStringLiteral("Recent"), copyMenu);
    recentMenu->setObjectName(QStringLiteral("RecentSymbols1"));
    copyMenu->addSeparator();
    copyMenu->addMenu(recentMenu);
    // Read when it opens, so that it shows what other running copies added too.
    connect(recentMenu, &QMenu::aboutToShow, this,
            [this] { guarded(&MainWindow::rebuildRecentMenu); });
    // A menu that has never been opened still needs an entry for the keyboard to reach it.
    rebuildRecentMenu();
}

std::vector<SymbolSearchResult> MainWindow::recentSearchRows() const
{
    std::vector<SymbolSearchResult> rows;
    for (const RecentSymbol& symbol : loadRecentSymbols(recentSettingsFile()))
        rows.push_back(searchRowOf(symbol));
    return rows;
}

void MainWindow::rebuildRecentMenu()
{
    recentMenu->clear();
    const std::vector<RecentSymbol> recent = loadRecentSymbols(recentSettingsFile());
    if (recent.empty()) {
        recentMenu->addAction(QStringLiteral("No symbols copied yet"))->setEnabled(false);
        return;
    }
    const int iconPixels = recentMenu->style()->pixelMetric(QStyle::PM_SmallIconSize);
    for (const RecentSymbol& symbol : recent) {
        QAction* item =
            recentMenu->addAction(recentIcon(symbol, iconPixels), recentCaption(symbol));
        connect(item, &QAction::triggered, this, [this, symbol] {
            runGuarded([&] {
                putSymbolOnClipboard(
                    symbol.format, symbol.code,
                    isSymbolFamily(QString::fromStdString(symbol.format.FontName)));
                ProfileFile file = recentSettingsFile();
                rememberRecentSymbol(file, symbol);
            });
        });
    }
}

void MainWindow::findSymbol()
{
    if (!findWindow) {
        findWindow = new FindSymbolWindow(this);
        findWindow->setAttribute(Qt::WA_DeleteOnClose, false);
        // The index follows the current font only for a text font's own codes; which fonts of
        // the table are installed is read from the catalogue once for the window.
        findWindow->setIndexBuilder([this, tableFamilies = std::optional<QStringList>()]() mutable {
            if (!tableFamilies)
                tableFamilies = installedTableFamilies(installedFamilyNames());
            const QString current = QString::fromStdString(symbolFormat().FontName);
            const bool textFont = !hasUnicodeTable(current) && !symbolGrid->isSymbolFont();
            return SymbolSearchIndex::build(*tableFamilies, textFont ? current : QString());
        });
        connect(findWindow, &FindSymbolWindow::symbolChosen, this,
                [this](const QString& family, int code) {
                    runGuarded([&] { selectFoundSymbol(family, code); });
                });
        connect(fontBox, &QComboBox::currentIndexChanged, findWindow,
                [this] { findWindow->invalidateIndex(); });
    }
    findWindow->setRecentSymbols(recentSearchRows());
    if (!findWindow->isVisible() && !findWindow->property("placed").toBool()) {
        // Beside the main window the first time, so that the grid stays in sight as results
        // are chosen; where the user left it afterwards.
        placeBeside(findWindow, this);
        findWindow->setProperty("placed", true);
    }
    findWindow->show();
    findWindow->raise();
    findWindow->activateWindow();
}

void MainWindow::selectFoundSymbol(const QString& family, int code)
{
    auto entryOf = [this, &family] { return fontBox->findText(family, Qt::MatchFixedString); };
    int entry = entryOf();
    if (entry < 0 && !allFontsCheckBox->isChecked()) {
        loadFontList(true);
        entry = entryOf();
    }
    if (entry < 0)
        throw UserError("The font " + family.toStdString() + " is not installed");
    if (entry != fontBox->currentIndex()) {
        fontBox->setCurrentIndex(entry);
        fontChosen();
    }
    symbolGrid->setSelectedIndex(indexOfCode(code));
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
