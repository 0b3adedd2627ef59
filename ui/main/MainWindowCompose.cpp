/*
 * Runs a strip below the grid where symbols are collected and then copied together, as rich text
 * or as Unicode. The Insert key, the grid's context menu and the middle mouse button all end in
 * addToCharactersToCopy. The line widget holds the list, and its changed signal updates the menu
 * commands and saves the list to the settings file. createComposeStrip has to run before the
 * layout and connect methods, which use its widgets unchecked.
 */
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

// These sizes are in design pixels and go through designScaled before use.
constexpr int kComposeStripHeight = 34;
constexpr int kMargin = 7;
constexpr int kRightColumnWidth = 110;

// Made afresh for each load and each save; the window keeps no such object between them.
ProfileFile composeSettingsFile()
{
    return ProfileFile(SettingsLocation::path(), SettingsLocation::seedPath());
}

// Adapts isSymbolFamily, called with a QString, to the std::string names that
// putSymbolRunOnClipboard passes to its predicate.
bool isSymbolFontName(const std::string& family)
{
    return isSymbolFamily(QString::fromStdString(family));
}

} // namespace

// Below the grid, across the window: the window grows by the strip's height.
void MainWindow::createComposeStrip(QWidget* client)
{
    // The client owns the strip and the strip owns the label, line and buttons, so none of them is
    // deleted by hand.
    composeStrip_ = new QWidget(client);
    composeStrip_->setObjectName(QStringLiteral("CharactersToCopyStrip"));
    // layoutComposeStrip reads this height back from the widget, so the constant is used in this
    // one place.
    composeStrip_->setFixedHeight(designScaled(kComposeStripHeight));
    composeLabel_ = new QLabel(tr("Characters to copy:"), composeStrip_);
    composeLabel_->setObjectName(QStringLiteral("CharactersToCopyLabel"));
    composeLine_ = new CharactersToCopyLine(composeStrip_);
    composeLine_->setCaption([](const FormattedSymbol& symbol) { return recentCaption(symbol); });
    composeLabel_->setBuddy(composeLine_);
    copyCharactersButton_ = new QPushButton(tr("Copy"), composeStrip_);
    copyCharactersButton_->setObjectName(QStringLiteral("CopyCharactersButton"));
    copyCharactersButton_->setToolTip(
        tr("Copy the characters to copy to the clipboard  (as Rich Text Format - RTF)"));
    copyCharactersButton_->setAccessibleName(tr("Copy the characters to copy"));
    clearCharactersButton_ = new QPushButton(tr("Clear"), composeStrip_);
    clearCharactersButton_->setObjectName(QStringLiteral("ClearCharactersButton"));
    clearCharactersButton_->setToolTip(tr("Remove every symbol from the characters to copy"));
    clearCharactersButton_->setAccessibleName(tr("Clear the characters to copy"));
}

// Everything is placed by hand, so this must run again when the client area changes size. At scale
// 1 and a client width of 500, column is 500 - 7 - 110 = 383; Copy then spans 389 to 439 and Clear
// 441 to 485.
void MainWindow::layoutComposeStrip()
{
    QWidget* client = centralWidget();
    const int margin = designScaled(kMargin);
    const int strip = composeStrip_->height();
    composeStrip_->setGeometry(0, client->height() - strip, client->width(), strip);
    const int column = client->width() - margin - designScaled(kRightColumnWidth);
    const int buttonTop = designScaled(3);
    // At scale 1 this is 34 - 6 - 4 = 24, which leaves 3 pixels above the buttons and 7 below.
    const int buttonHeight = strip - 2 * buttonTop - designScaled(4);
    // The label must have its final size first, because its height centres it and its width
    // decides where the line begins.
    composeLabel_->adjustSize();
    composeLabel_->move(margin, (strip - designScaled(4) - composeLabel_->height()) / 2);
    const int lineLeft = margin + composeLabel_->width() + designScaled(6);
    // In a narrow window the difference can fall below zero, so the width stops at 0.
    composeLine_->setGeometry(lineLeft, buttonTop, std::max(0, column - margin - lineLeft),
                              buttonHeight);
    copyCharactersButton_->setGeometry(column + designScaled(6), buttonTop, designScaled(50),
                                       buttonHeight);
    clearCharactersButton_->setGeometry(column + designScaled(58), buttonTop, designScaled(44),
                                        buttonHeight);
}

void MainWindow::connectComposeCommands()
{
    addToCharactersAction_ = new QAction(tr("Add to Characters to Copy"), this);
    addToCharactersAction_->setObjectName(QStringLiteral("AddToCharactersToCopy1"));
    addToCharactersAction_->setShortcut(QKeySequence(Qt::Key_Insert));
    // Insert works only while the grid has the focus, so other widgets keep the key for
    // themselves.
    addToCharactersAction_->setShortcutContext(Qt::WidgetShortcut);
    symbolGrid_->addAction(addToCharactersAction_);
    wire(addToCharactersAction_, &MainWindow::addToCharactersToCopy);

    gridMenu_ = new QMenu(this);
    gridMenu_->setObjectName(QStringLiteral("SymbolListMenu"));
    gridMenu_->addAction(addToCharactersAction_);
    // Without this policy Qt does not emit customContextMenuRequested.
    symbolGrid_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(symbolGrid_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { showGridMenu(at); });
    // The handler takes no position from the signal: what gets added is the selected symbol,
    // whichever cell that is.
    connect(symbolGrid_, &SymbolListBox::itemMiddleClicked, this,
            [this] { guarded(&MainWindow::addToCharactersToCopy); });

    copyMenu_->addSeparator();
    copyCharactersAction_ = copyMenu_->addAction(tr("Characters to Copy as Text"));
    copyCharactersAction_->setObjectName(QStringLiteral("CharactersToCopyasText1"));
    wire(copyCharactersAction_, &MainWindow::copyCharactersAsText);
    copyCharactersUnicodeAction_ = copyMenu_->addAction(tr("Characters to Copy as Unicode Text"));
    copyCharactersUnicodeAction_->setObjectName(QStringLiteral("CharactersToCopyasUnicodeText1"));
    wire(copyCharactersUnicodeAction_, &MainWindow::copyCharactersAsUnicode);

    connect(copyCharactersButton_, &QPushButton::clicked, this,
            [this] { guarded(&MainWindow::copyCharactersAsText); });
    connect(clearCharactersButton_, &QPushButton::clicked, this,
            [this] { guarded(&MainWindow::clearCharactersToCopy); });
    // The commands are updated before the guarded save, so they match the line even if saving
    // fails.
    connect(composeLine_, &CharactersToCopyLine::changed, this, [this] {
        enableCharactersCommands();
        guarded(&MainWindow::saveCharactersToCopy);
    });
    // This comes after the two copy actions have been made, because loading enables or disables
    // them.
    guarded(&MainWindow::loadCharactersToCopy);
}

void MainWindow::showGridMenu(const QPoint& at)
{
    // With no symbol selected there is nothing to add, so no menu opens.
    if (symbolGrid_->selectedCode() < 0)
        return;
    gridMenu_->popup(symbolGrid_->viewport()->mapToGlobal(at));
}

void MainWindow::loadCharactersToCopy()
{
    // The qualifier is needed: inside the class the bare name would find this method, not the free
    // function.
    composeLine_->setSymbols(glyphwell::loadCharactersToCopy(composeSettingsFile()));
    enableCharactersCommands();
}

// The buttons stay enabled, so that they read as clearly as the others; pressed on an empty
// line, Copy says how to fill it.
void MainWindow::enableCharactersCommands()
{
    const bool any = !composeLine_->symbols().empty();
    copyCharactersAction_->setEnabled(any);
    copyCharactersUnicodeAction_->setEnabled(any);
}

void MainWindow::saveCharactersToCopy()
{
    ProfileFile file = composeSettingsFile();
    // Qualified for the same reason as in loadCharactersToCopy. The whole list is handed over, not
    // just the latest change.
    glyphwell::saveCharactersToCopy(file, composeLine_->symbols());
}

void MainWindow::addToCharactersToCopy()
{
    const int code = selectedCode();
    // A code outside the grid's range, as when nothing is selected, is ignored without a message.
    if (code < kFirstCode || code > kLastCode)
        return;
    // A false result is taken to mean that the line is full, and the user is told the limit.
    if (!composeLine_->addSymbol(FormattedSymbol{symbolFormat(), code}))
        throw UserError(tr("The characters to copy hold at most %1 symbols")
                            .arg(CharactersToCopy::kLimit)
                            .toStdString());
}

void MainWindow::copyCharactersAsText()
{
    if (composeLine_->symbols().empty()) {
        showInformation(tr("There are no characters to copy yet. Add the selected symbol with "
                           "Insert, the middle mouse button or the symbol's context menu."));
        return;
    }
    putSymbolRunOnClipboard(composeLine_->symbols(), isSymbolFontName);
}

// All or nothing: a single symbol without a Unicode equivalent raises the error before the
// clipboard is touched, so no shortened run is ever copied.
void MainWindow::copyCharactersAsUnicode()
{
    if (composeLine_->symbols().empty())
        return;
    const UnicodeRun unicode = unicodeRunOf(composeLine_->symbols());
    if (!unicode.lacking.empty())
        throw UserError(lackingEquivalentMessage(unicode.lacking).toStdString());
    putUnicodeOnClipboard(composeUnicodeRunCopy(unicode.items));
}

void MainWindow::clearCharactersToCopy()
{
    // Saving and disabling the commands are not done here but left to the line's changed signal.
    composeLine_->clear();
}

} // namespace glyphwell
