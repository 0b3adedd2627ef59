#include "ui/main/MainWindow.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "core/settings/ProfileFile.h"
#include "core/settings/RecentSymbols.h"
#include "core/settings/SettingsLocation.h"
#include "core/settings/SymbolSections.h"
#include "core/symbols/SymbolText.h"
#include "core/system/UserError.h"
#include "core/text/RtfWriter.h"
#include "core/text/UnicodeCopy.h"
#include "ui/kit/Shell.h"
#include "ui/widgets/CharactersToCopyLine.h"
#include "ui/widgets/SymbolListBox.h"

namespace glyphwell {
namespace {

constexpr int kComposeStripHeight = 34;
constexpr int kMargin = 7;
constexpr int kRightColumnWidth = 110;

ProfileFile composeSettingsFile()
{
    return ProfileFile(SettingsLocation::path(), SettingsLocation::seedPath());
}

bool isSymbolFontName(const std::string& family)
{
    return isSymbolFamily(QString::fromStdString(family));
}

} // namespace

// Below the grid, across the window: the window grows by the strip's height.
void MainWindow::createComposeStrip(QWidget* client)
{
    composeStrip = new QWidget(client);
    composeStrip->setObjectName(QStringLiteral("CharactersToCopyStrip"));
    composeStrip->setFixedHeight(designScaled(kComposeStripHeight));
    composeLabel = new QLabel(tr("Characters to copy:"), composeStrip);
    composeLabel->setObjectName(QStringLiteral("CharactersToCopyLabel"));
    composeLine = new CharactersToCopyLine(composeStrip);
    composeLine->setCaption([](const FormattedSymbol& symbol) { return recentCaption(symbol); });
    composeLabel->setBuddy(composeLine);
    copyCharactersButton = new QPushButton(tr("Copy"), composeStrip);
    copyCharactersButton->setObjectName(QStringLiteral("CopyCharactersButton"));
    copyCharactersButton->setToolTip(
        tr("Copy the characters to copy to the clipboard  (as Rich Text Format - RTF)"));
    copyCharactersButton->setAccessibleName(tr("Copy the characters to copy"));
    clearCharactersButton = new QPushButton(tr("Clear"), composeStrip);
    clearCharactersButton->setObjectName(QStringLiteral("ClearCharactersButton"));
    clearCharactersButton->setToolTip(tr("Remove every symbol from the characters to copy"));
    clearCharactersButton->setAccessibleName(tr("Clear the characters to copy"));
}

void MainWindow::layoutComposeStrip()
{
    QWidget* client = centralWidget();
    const int margin = designScaled(kMargin);
    const int strip = composeStrip->height();
    composeStrip->setGeometry(0, client->height() - strip, client->width(), strip);
    const int column = client->width() - margin - designScaled(kRightColumnWidth);
    const int buttonTop = designScaled(3);
    const int buttonHeight = strip - 2 * buttonTop - designScaled(4);
    composeLabel->adjustSize();
    composeLabel->move(margin, (strip - designScaled(4) - composeLabel->height()) / 2);
    const int lineLeft = margin + composeLabel->width() + designScaled(6);
    composeLine->setGeometry(lineLeft, buttonTop, std::max(0, column - margin - lineLeft),
                             buttonHeight);
    copyCharactersButton->setGeometry(column + designScaled(6), buttonTop, designScaled(50),
                                      buttonHeight);
    clearCharactersButton->setGeometry(column + designScaled(58), buttonTop, designScaled(44),
                                       buttonHeight);
}

void MainWindow::connectComposeCommands()
{
    addToCharactersAction = new QAction(tr("Add to Characters to Copy"), this);
    addToCharactersAction->setObjectName(QStringLiteral("AddToCharactersToCopy1"));
    addToCharactersAction->setShortcut(QKeySequence(Qt::Key_Insert));
    addToCharactersAction->setShortcutContext(Qt::WidgetShortcut);
    symbolGrid->addAction(addToCharactersAction);
    wire(addToCharactersAction, &MainWindow::addToCharactersToCopy);

    gridMenu = new QMenu(this);
    gridMenu->setObjectName(QStringLiteral("SymbolListMenu"));
    gridMenu->addAction(addToCharactersAction);
    symbolGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(symbolGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { showGridMenu(at); });
    connect(symbolGrid, &SymbolListBox::itemMiddleClicked, this,
            [this] { guarded(&MainWindow::addToCharactersToCopy); });

    copyMenu->addSeparator();
    copyCharactersAction = copyMenu->addAction(tr("Characters to Copy as Text"));
    copyCharactersAction->setObjectName(QStringLiteral("CharactersToCopyasText1"));
    wire(copyCharactersAction, &MainWindow::copyCharactersAsText);
    copyCharactersUnicodeAction = copyMenu->addAction(tr("Characters to Copy as Unicode Text"));
    copyCharactersUnicodeAction->setObjectName(QStringLiteral("CharactersToCopyasUnicodeText1"));
    wire(copyCharactersUnicodeAction, &MainWindow::copyCharactersAsUnicode);

    connect(copyCharactersButton, &QPushButton::clicked, this,
            [this] { guarded(&MainWindow::copyCharactersAsText); });
    connect(clearCharactersButton, &QPushButton::clicked, this,
            [this] { guarded(&MainWindow::clearCharactersToCopy); });
    connect(composeLine, &CharactersToCopyLine::changed, this, [this] {
        enableCharactersCommands();
        guarded(&MainWindow::saveCharactersToCopy);
    });
    guarded(&MainWindow::loadCharactersToCopy);
}

void MainWindow::showGridMenu(const QPoint& at)
{
    if (symbolGrid->selectedCode() < 0)
        return;
    gridMenu->popup(symbolGrid->viewport()->mapToGlobal(at));
}

void MainWindow::loadCharactersToCopy()
{
    composeLine->setSymbols(glyphwell::loadCharactersToCopy(composeSettingsFile()));
    enableCharactersCommands();
}

// The buttons stay enabled, so that they read as clearly as the others; pressed on an empty
// line, Copy says how to fill it.
void MainWindow::enableCharactersCommands()
{
    const bool any = !composeLine->symbols().empty();
    copyCharactersAction->setEnabled(any);
    copyCharactersUnicodeAction->setEnabled(any);
}

void MainWindow::saveCharactersToCopy()
{
    ProfileFile file = composeSettingsFile();
    glyphwell::saveCharactersToCopy(file, composeLine->symbols());
}

void MainWindow::addToCharactersToCopy()
{
    const int code = selectedCode();
    if (code < kFirstCode || code > kLastCode)
        return;
    if (!composeLine->addSymbol(FormattedSymbol{symbolFormat(), code}))
        throw UserError(tr("The characters to copy hold at most %1 symbols")
                            .arg(CharactersToCopy::kLimit)
                            .toStdString());
}

void MainWindow::copyCharactersAsText()
{
    if (composeLine->symbols().empty()) {
        showInformation(tr("There are no characters to copy yet. Add the selected symbol with "
                           "Insert, the middle mouse button or the symbol's context menu."));
        return;
    }
    putSymbolRunOnClipboard(composeLine->symbols(), isSymbolFontName);
}

void MainWindow::copyCharactersAsUnicode()
{
    if (composeLine->symbols().empty())
        return;
    const UnicodeRun unicode = unicodeRunOf(composeLine->symbols());
    if (!unicode.lacking.empty())
        throw UserError(lackingEquivalentMessage(unicode.lacking).toStdString());
    putUnicodeOnClipboard(composeUnicodeRunCopy(unicode.items));
}

void MainWindow::clearCharactersToCopy()
{
    composeLine->clear();
}

} // namespace glyphwell
