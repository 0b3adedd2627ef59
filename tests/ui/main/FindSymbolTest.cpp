/*
 * Tests the Find window together with the main window it serves, and the list of recently copied
 * symbols that it shows while its field is empty. A search result chosen there sets the font and
 * cell of the main window, and a change of font in the main window changes the results in turn.
 * Copies reach the recent list through the settings file, which the tests read back or fill
 * beforehand. Before each test that file is removed and an in-memory clipboard is installed, so
 * every test starts with no recent symbols.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <cstdio>

#include "core/fonts/FontCatalogue.h"
#include "core/settings/ProfileFile.h"
#include "core/settings/RecentSymbols.h"
#include "core/settings/SettingsLocation.h"
#include "core/system/Clipboard.h"
#include "core/system/UserError.h"
#include "tests/Widgets.h"
#include "ui/dialogs/FindSymbolWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/widgets/SymbolListBox.h"

using namespace glyphwell;

namespace {

// Gives an empty array when nothing was copied as RTF, so a test fails on its text check with a
// message and doesn't follow a null pointer.
QByteArray rtfOf(const MemoryClipboard& clipboard)
{
    const ClipboardItem* item = clipboard.find("text/rtf");
    return item ? QByteArray::fromStdString(item->bytes) : QByteArray();
}

// Opens the window through its action, as the menu does. It is found as a descendant of the form,
// so the form owns it and callers must not delete it.
FindSymbolWindow* openFind(MainWindow& form)
{
    auto* action = form.findChild<QAction*>(QStringLiteral("FindSymbol1"));
    // Triggering a disabled action does nothing. Without this check, a window made by an earlier
    // call could be returned as if it had just been opened.
    if (!action || !action->isEnabled())
        return nullptr;
    action->trigger();
    return form.findChild<FindSymbolWindow*>(QStringLiteral("FindSymbolWindow"));
}

// Sets the cell alone and leaves the font as it is, so a test that cares about the font loads the
// font list first. Code 74 is index 42, as the grid starts at code 32.
void select(MainWindow& form, int code)
{
    form.symbolList()->setSelectedIndex(code - 32);
    form.refreshSelection();
}

} // namespace

class FindSymbolTest : public QObject
{
    Q_OBJECT

private:
    MemoryClipboard clipboard;

private Q_SLOTS:
    void init()
    {
        std::remove(SettingsLocation::path().c_str());
        clipboard.content.clear();
        overrideClipboard(&clipboard);
    }
    void cleanup() { overrideClipboard(nullptr); }

    void theWindowIsMadeOnlyWhenAskedFor()
    {
        MainWindow form;
        QVERIFY(!form.findChild<FindSymbolWindow*>());
        auto* action = form.findChild<QAction*>(QStringLiteral("FindSymbol1"));
        QVERIFY(action);
        QCOMPARE(action->text(), QStringLiteral("Find Symbol..."));
        // The expected shortcut is Qt's standard Find key, which differs between platforms, so no
        // fixed key is written here.
        QCOMPARE(action->shortcut(), QKeySequence(QKeySequence::Find));
    }

    void typingFindsAndEnterSelectsInTheMainWindow()
    {
        MainWindow form;
        form.loadFontList(false);
        form.show();
        FindSymbolWindow* find = openFind(form);
        QVERIFY(find);
        QVERIFY(find->isVisible());
        auto* field = find->findChild<QLineEdit*>(QStringLiteral("FindSymbolField"));
        auto* results = find->findChild<QListView*>(QStringLiteral("FindSymbolResults"));
        QVERIFY(field && results);
        // Focus arrives through the event loop, so the check is repeated until it holds or times
        // out.
        QTRY_VERIFY(field->hasFocus());

        QTest::keyClicks(field, QStringLiteral("telephone"));
        // The test goes on to choose the second result, so one match would not be enough.
        QVERIFY(find->shownSymbols().size() >= 2);
        // Down in the field moves in the results; Enter chooses the one reached.
        const SymbolSearchResult second = find->shownSymbols()[1];
        // One press leads to row 1, which means that row 0 is already current once the typed text
        // has found something.
        QTest::keyClick(field, Qt::Key_Down);
        QCOMPARE(results->currentIndex().row(), 1);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(QString::fromStdString(form.symbolFormat().fontName), second.family);
        QCOMPARE(form.selectedCode(), second.code);
        QCOMPARE(namedChild<QComboBox>(form, "SymbolSets")->currentText(), second.family);
        // A change of font rebuilds the results, and the chosen one stays current.
        QCOMPARE(results->currentIndex().row(), 1);
        // The refresh ran: the document and the settings follow the new cell.
        ProfileFile file(SettingsLocation::path());
        // The file holds the grid index, which is the code less 32. The default of -1 matches no
        // cell, so a missing key fails the check.
        QCOMPARE(file.readInteger("Remember", "GlobalLastSelected", -1), second.code - 32);
        // Enter leaves the window open for another choice; it takes Escape to hide it.
        QVERIFY(find->isVisible());

        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(!find->isVisible());
    }

    // A text font's own codes are searched in the font the grid shows now, after a switch by
    // the user as after the first search, with the window left open or opened again.
    void findSearchesTheCurrentTextFont()
    {
        MainWindow form;
        // All fonts are needed here, since the text fonts chosen below are not in the symbol font
        // list.
        form.loadFontList(true);
        form.show();
        auto* fontBox = namedChild<QComboBox>(form, "SymbolSets");
        const auto chooseFont = [&](const QString& family) {
            const int entry = fontBox->findText(family);
            QVERIFY2(entry >= 0, qPrintable(family));
            // As a pick from the box does it: the index changes, then the choice is handled.
            fontBox->setCurrentIndex(entry);
            // QComboBox sends activated for a user's choice but not for setCurrentIndex, so it is
            // emitted by hand.
            Q_EMIT fontBox->activated(entry);
        };
        // Lists each family once, in the order found. Comparing the outcome with a list of one
        // name proves that every result came from that font.
        const auto familiesFound = [](const FindSymbolWindow& find) {
            QStringList families;
            for (const SymbolSearchResult& result : find.shownSymbols())
                if (!families.contains(result.family))
                    families << result.family;
            return families;
        };
        chooseFont(QStringLiteral("DejaVu Sans"));
        FindSymbolWindow* find = openFind(form);
        QVERIFY(find);
        auto* field = find->findChild<QLineEdit*>(QStringLiteral("FindSymbolField"));
        field->setText(QStringLiteral("latin capital letter a"));
        QCOMPARE(familiesFound(*find), QStringList{QStringLiteral("DejaVu Sans")});

        chooseFont(QStringLiteral("Liberation Sans"));
        // The field was not touched after the switch, so the change of font alone must have
        // repeated the search.
        QCOMPARE(familiesFound(*find), QStringList{QStringLiteral("Liberation Sans")});
        // Setting a line edit to the text it already holds signals no change. Clearing it first
        // makes the next line a real new search.
        field->clear();
        field->setText(QStringLiteral("latin capital letter a"));
        QCOMPARE(familiesFound(*find), QStringList{QStringLiteral("Liberation Sans")});

        // From a symbol font to a text font, and with the window closed in between.
        chooseFont(QStringLiteral("Wingdings"));
        find->close();
        chooseFont(QStringLiteral("Liberation Serif"));
        find = openFind(form);
        // Nothing was typed since the window closed. The text left in the field must be searched
        // again, in the font chosen while the window was hidden.
        QCOMPARE(familiesFound(*find), QStringList{QStringLiteral("Liberation Serif")});
    }

    void aFontOutsideTheCurrentListSwitchesToAllFonts()
    {
        // A catalogue in which Webdings does not count as a symbol font.
        const FontFamilyList families = {{"Wingdings", true, true},
                                         {"Webdings", true, false},
                                         {"Symbol", true, true},
                                         {"Arial", true, false}};
        overrideFontCatalogue(&families);
        {
            // The form lives in a block of its own, so it is gone before the real catalogue comes
            // back and sees one set of fonts all its life.
            MainWindow form;
            form.loadFontList(false);
            QVERIFY(!namedChild<QCheckBox>(form, "WhichFontsbutton")->isChecked());
            QVERIFY(
                namedChild<QComboBox>(form, "SymbolSets")->findText(QStringLiteral("Webdings")) <
                0);
            // Webdings is installed but absent from the symbol list, so the form has to turn on
            // all fonts before it can select it.
            form.selectFoundSymbol(QStringLiteral("Webdings"), 197);
            QVERIFY(namedChild<QCheckBox>(form, "WhichFontsbutton")->isChecked());
            QCOMPARE(namedChild<QComboBox>(form, "SymbolSets")->currentText(),
                     QStringLiteral("Webdings"));
            QCOMPARE(form.selectedCode(), 197);
            // A font already offered leaves the list as it is.
            form.selectFoundSymbol(QStringLiteral("wingdings"), 40);
            // The name was asked for in lower case. The match ignores case, and the box shows the
            // catalogue's spelling.
            QCOMPARE(namedChild<QComboBox>(form, "SymbolSets")->currentText(),
                     QStringLiteral("Wingdings"));
            QCOMPARE(form.selectedCode(), 40);
        }
        overrideFontCatalogue(nullptr);
    }

    void copiesAreRememberedNewestFirstAndListedWhileTheFieldIsEmpty()
    {
        MainWindow form;
        form.loadFontList(false);
        select(form, 74);
        form.findChild<QPushButton*>(QStringLiteral("CopyCharButton"))->click();
        select(form, 252);
        form.findChild<QPushButton*>(QStringLiteral("CopyWMFButton"))->click();
        // The first symbol is copied again. The copies run 74, 252, 74, and the list must read 74,
        // 252: a repeat moves to the front and is not listed twice.
        select(form, 74);
        form.findChild<QPushButton*>(QStringLiteral("CopyCharButton"))->click();

        const std::vector<RecentSymbol> recent =
            loadRecentSymbols(ProfileFile(SettingsLocation::path()));
        QCOMPARE(recent.size(), std::size_t{2});
        QCOMPARE(recent[0].code, 74);
        QCOMPARE(recent[1].code, 252);

        FindSymbolWindow* find = openFind(form);
        QVERIFY(find);
        // The settings hold no favourites, so these two rows are the recent symbols alone.
        QCOMPARE(find->shownSymbols().size(), std::size_t{2});
        QCOMPARE(find->shownSymbols()[0].code, 74);
        QCOMPARE(find->shownSymbols()[0].name, QStringLiteral("WHITE SMILING FACE"));
        find->close();
    }

    // Each row gives the object name of a button or a menu action, and the test tries them in that
    // order.
    void everyCopyCommandRemembersTheSymbol_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("Copy as Text") << "CopyCharButton";
        QTest::newRow("Copy as WMF") << "CopyWMFButton";
        QTest::newRow("Unicode text") << "ToClipboardasUnicodeText1";
        QTest::newRow("as code") << "AsCodePoint1";
    }

    void everyCopyCommandRemembersTheSymbol()
    {
        QFETCH(QString, command);
        MainWindow form;
        form.loadFontList(false);
        select(form, 74);
        if (auto* button = form.findChild<QPushButton*>(command)) {
            button->click();
        } else {
            // The submenu is told that it is about to show before its action is looked up, as
            // opening it would do, so that the action is present and enabled by then.
            if (auto* asCode = form.findChild<QMenu*>(QStringLiteral("AsCode1")))
                Q_EMIT asCode->aboutToShow();
            auto* action = form.findChild<QAction*>(command);
            QVERIFY2(action && action->isEnabled(), qPrintable(command));
            action->trigger();
        }
        QVERIFY(!clipboard.content.empty());
        const std::vector<RecentSymbol> recent =
            loadRecentSymbols(ProfileFile(SettingsLocation::path()));
        // One command must leave exactly one entry, with the font the grid had at the time.
        QCOMPARE(recent.size(), std::size_t{1});
        QCOMPARE(recent[0].code, 74);
        QCOMPARE(recent[0].format.fontName, std::string("Wingdings"));
    }

    void aRecentItemCopiesItsOwnFormatAndLeavesTheWindowAlone()
    {
        {
            // The block closes the settings file before the form is made, so the form starts with
            // both entries in place.
            ProfileFile file(SettingsLocation::path());
            saveRecentSymbols(file, {*parseRecentEntry("Webdings;33;40;FF0000;1"),
                                     *parseRecentEntry("Wingdings;74;14;000000;0")});
        }
        MainWindow form;
        form.loadFontList(false);
        // Code 100 is in neither entry, so a menu item that moved the selection would be noticed
        // at the end.
        select(form, 100);
        auto* recentMenu = form.findChild<QMenu*>(QStringLiteral("RecentSymbols1"));
        QVERIFY(recentMenu);
        Q_EMIT recentMenu->aboutToShow();
        const QList<QAction*> items = recentMenu->actions();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0]->text(), QStringLiteral("Webdings 33, 40 pt, bold"));
        items[0]->trigger();
        const QByteArray rtf = rtfOf(clipboard);
        // These checks follow the entry Webdings;33;40;FF0000;1 into the RTF: the colour becomes
        // red 255 with no green or blue, 40 pt becomes fs80 in half points, and style 1 becomes
        // bold.
        QVERIFY2(rtf.contains("Webdings;"), rtf.constData());
        QVERIFY2(rtf.contains("\\red255\\green0\\blue0;"), rtf.constData());
        QVERIFY2(rtf.contains("\\fs80\\cf0\\b !}"), rtf.constData());
        QCOMPARE(form.selectedCode(), 100);
        QCOMPARE(form.symbolFormat().fontName, std::string("Wingdings"));
    }

    // A recent symbol whose font is gone is refused with the reason, and the list of fonts, the
    // font and the cell stay as they were.
    void aRecentSymbolOfAFontThatIsGoneChangesNothing()
    {
        MainWindow form;
        form.loadFontList(false);
        select(form, 100);
        auto* fontBox = namedChild<QComboBox>(form, "SymbolSets");
        // The font, the number of entries and the cell are fixed before the call, for comparison
        // once it has failed.
        const QString font = fontBox->currentText();
        const int entries = fontBox->count();
        try {
            form.selectFoundSymbol(QStringLiteral("Gone Dingbats"), 74);
            // Reached only if the call returns, since the error has to leave it as an exception.
            QFAIL("no error for a font that is not installed");
        } catch (const UserError& error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                     QStringLiteral("The font Gone Dingbats is not installed"));
        }
        // A font missing from the symbol list normally turns on all fonts. For one that is not
        // installed at all, the box must end up unticked.
        QVERIFY(!namedChild<QCheckBox>(form, "WhichFontsbutton")->isChecked());
        QCOMPARE(fontBox->count(), entries);
        QCOMPARE(fontBox->currentText(), font);
        QCOMPARE(form.selectedCode(), 100);
    }

    // Captions stay a menu's width, whatever the font's name.
    void recentCaptionsAreElided()
    {
        {
            ProfileFile file(SettingsLocation::path());
            // A name of 31 wide letters is sure to need shortening. Style 3 joins bold and italic,
            // where 1 is bold alone.
            saveRecentSymbols(file, {*parseRecentEntry(std::string(31, 'W') + ";74;14;000000;3"),
                                     *parseRecentEntry("Wingdings;74;14;000000;0")});
        }
        MainWindow form;
        auto* recentMenu = form.findChild<QMenu*>(QStringLiteral("RecentSymbols1"));
        Q_EMIT recentMenu->aboutToShow();
        const QList<QAction*> items = recentMenu->actions();
        QCOMPARE(items.size(), 2);
        // The width is measured in the menu's own font, the one its captions are drawn in.
        const QFontMetrics metrics = recentMenu->fontMetrics();
        QVERIFY(items[0]->text().startsWith(QStringLiteral("WWW")));
        QVERIFY2(items[0]->text().endsWith(QStringLiteral("pt, bold, italic")),
                 qPrintable(items[0]->text()));
        // The ellipsis stands inside the caption: the start of the font name is still there, and
        // the size and style at the end are whole.
        QVERIFY(items[0]->text().contains(QChar(0x2026)));
        QVERIFY(metrics.horizontalAdvance(items[0]->text()) <= 48 * metrics.averageCharWidth());
        // A caption that fits is left as it is.
        QCOMPARE(items[1]->text(), QStringLiteral("Wingdings 74, 14 pt"));
    }

    // With no settings file there is nothing recent, and the menu offers a single disabled entry
    // in place of an empty list.
    void anEmptyListSaysSo()
    {
        MainWindow form;
        auto* recentMenu = form.findChild<QMenu*>(QStringLiteral("RecentSymbols1"));
        Q_EMIT recentMenu->aboutToShow();
        QCOMPARE(recentMenu->actions().size(), 1);
        QVERIFY(!recentMenu->actions()[0]->isEnabled());
    }
};

QTEST_MAIN(FindSymbolTest)
#include "FindSymbolTest.moc"
