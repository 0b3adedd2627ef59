/*
 * Drives a whole MainWindow through its favourites: marking a symbol, copying one from the
 * Favourites menu and finding one in the Find window. The settings file links the steps. A test
 * either presses a key and reads the file back, or writes the file first and looks at what the
 * window makes of it. Before each test the file is removed and an in-memory clipboard is put in
 * place, so nothing carries over from the test before.
 */
#include <QAbstractItemModel>
#include <QAction>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QtTest>
#include <cstdio>
#include <memory>

#include "core/settings/ProfileFile.h"
#include "core/settings/RecentSymbols.h"
#include "core/settings/SettingsLocation.h"
#include "core/settings/SymbolSections.h"
#include "core/system/Clipboard.h"
#include "tests/TestFiles.h"
#include "ui/dialogs/FindSymbolWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/widgets/SymbolListBox.h"

using namespace glyphwell;

class FavouritesWindowTest : public QObject
{
    Q_OBJECT

private:
    MemoryClipboard clipboard;

    // The grid's first cell is code 32, so code 74 becomes index 42. The refresh comes last, when
    // both the font and the cell are set, so that the widgets which follow the selection see the
    // new pair.
    static void select(MainWindow& form, const char* font, int code)
    {
        form.symbolList()->setFontName(font);
        form.symbolList()->setSelectedIndex(code - 32);
        form.refreshSelection();
    }

    static QAction* mark(MainWindow& form)
    {
        return form.findChild<QAction*>(QStringLiteral("AddToFavourites1"));
    }

    static QLabel* star(MainWindow& form)
    {
        return form.findChild<QLabel*>(QStringLiteral("FavouriteStar"));
    }

    // Reads the file afresh on each call, so a test that uses it proves that the mark was written
    // out and not just held by the window.
    static std::vector<FormattedSymbol> saved()
    {
        return loadFavourites(ProfileFile(SettingsLocation::path()));
    }

private Q_SLOTS:
    void init()
    {
        // The result is ignored because the file need not exist yet.
        std::remove(SettingsLocation::path().c_str());
        clipboard.content.clear();
        overrideClipboard(&clipboard);
    }
    // Qt Test runs this after a failed test too, so the override never outlives the clipboard
    // member it points to.
    void cleanup() { overrideClipboard(nullptr); }

    // Ctrl+D marks the selected symbol in its format and shows the star; again, it unmarks it.
    void ctrlDTogglesTheMarkAndTheStar()
    {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        select(form, "Wingdings", 74);
        // isVisibleTo asks whether the star would show whenever the form does, so the answer
        // doesn't depend on the state of the form itself.
        QVERIFY(!star(form)->isVisibleTo(&form));
        QCOMPARE(mark(form)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
        // The key goes to the grid and not to the action, which also proves that the shortcut
        // works from there.
        QTest::keyClick(form.symbolList(), Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(saved().size(), 1u);
        QCOMPARE(saved()[0].format.fontName, std::string("Wingdings"));
        QCOMPARE(saved()[0].code, 74);
        QVERIFY(star(form)->isVisibleTo(&form));
        QVERIFY(mark(form)->isChecked());
        QCOMPARE(star(form)->accessibleName(), QStringLiteral("Favourite"));

        // Another cell has no star; coming back, and a larger size, keep it.
        select(form, "Wingdings", 75);
        QVERIFY(!star(form)->isVisibleTo(&form));
        QVERIFY(!mark(form)->isChecked());
        // The favourite was saved at another size. The star must still show at 30, so font and
        // code decide the match and size does not.
        form.symbolList()->setSize(30);
        select(form, "Wingdings", 74);
        QVERIFY(star(form)->isVisibleTo(&form));

        // Pressed at size 30, this has to remove the entry saved at the earlier size; adding a
        // second entry would leave the list filled.
        QTest::keyClick(form.symbolList(), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(saved().empty());
        QVERIFY(!star(form)->isVisibleTo(&form));

        // The grid's context menu has it too.
        auto* menu = form.findChild<QMenu*>(QStringLiteral("SymbolListMenu"));
        QVERIFY(menu->actions().contains(mark(form)));
    }

    // Copy > Favourites copies a favourite in its own format, as a Recent item does.
    void theFavouritesMenuCopiesInTheMarkedFormat()
    {
        // An entry holds font, code, size, colour and style, parted by semicolons. The second one
        // has no such fields and must be skipped without losing the third, which leaves two menu
        // items.
        spill(SettingsLocation::path(),
              "[Favourites]\n1=Webdings;33;20;FF0000;1\n2=damaged\n3=Wingdings;74;14;000000;0\n");
        MainWindow form;
        auto* favourites = form.findChild<QMenu*>(QStringLiteral("Favourites1"));
        QVERIFY(favourites);
        // The menu is filled when it is about to show. Emitting the signal fills it without
        // opening a popup that would wait for the user.
        Q_EMIT favourites->aboutToShow();
        const QList<QAction*> items = favourites->actions();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0]->text(), QStringLiteral("Webdings 33, 20 pt, bold"));
        items[0]->trigger();
        const ClipboardItem* rtf = clipboard.find("text/rtf");
        QVERIFY(rtf);
        QVERIFY(rtf->bytes.find("Webdings;}") != std::string::npos);
        // RTF counts font sizes in half points, so 20 pt is written as fs40. Style 1 gives the
        // bold mark, and code 33 is the exclamation mark.
        QVERIFY(rtf->bytes.find("{\\plain\\f1\\fs40\\cf0\\b !}") != std::string::npos);
        QCOMPARE(loadRecentSymbols(ProfileFile(SettingsLocation::path())).front().code, 33);

        // With the file gone while the window is open, the next showing must drop both items for
        // one disabled entry, so the menu has to follow the file each time.
        std::remove(SettingsLocation::path().c_str());
        Q_EMIT favourites->aboutToShow();
        QCOMPARE(favourites->actions().size(), 1);
        QVERIFY(!favourites->actions()[0]->isEnabled());
    }

    // With its field empty, the Find window lists the favourites above the recent symbols.
    void findShowsFavouritesAboveTheRecentSymbols()
    {
        spill(SettingsLocation::path(), "[Favourites]\n1=Webdings;33;14;000000;0\n"
                                        "[Recent]\n1=Wingdings;74;14;000000;0\n"
                                        "2=Wingdings;75;14;000000;0\n");
        MainWindow form;
        form.findChild<QAction*>(QStringLiteral("FindSymbol1"))->trigger();
        auto* find = form.findChild<FindSymbolWindow*>();
        QVERIFY(find);
        QTRY_VERIFY(find->isVisible());
        QCOMPARE(find->shownSymbols().size(), 3u);
        QCOMPARE(find->shownSymbols()[0].family, QStringLiteral("Webdings"));
        QCOMPARE(find->shownSymbols()[1].family, QStringLiteral("Wingdings"));
        auto* summary = find->findChild<QLabel*>(QStringLiteral("FindSymbolSummary"));
        QCOMPARE(summary->text(), QStringLiteral("Favourites and recently copied"));
        auto* results = find->findChild<QListView*>(QStringLiteral("FindSymbolResults"));
        const QModelIndex first = results->model()->index(0, 0);
        QVERIFY(results->model()
                    ->data(first, Qt::AccessibleTextRole)
                    .toString()
                    .startsWith(QStringLiteral("Favourite: Webdings")));
        // The rows that begin a list carry its caption above them.
        const int plain = results->visualRect(results->model()->index(2, 0)).height();
        QVERIFY(results->visualRect(first).height() > plain);
        QVERIFY(results->visualRect(results->model()->index(1, 0)).height() > plain);
        // Its rows are dragged as the symbol in its font.
        QVERIFY(results->model()->flags(first) & Qt::ItemIsDragEnabled);
        // mimeData hands over a new object that the caller owns.
        std::unique_ptr<QMimeData> dragged(results->model()->mimeData({first}));
        QVERIFY(dragged);
        QVERIFY(dragged->data(QStringLiteral("text/rtf")).contains("Webdings;}"));
        // The character lies above U+FFFF and takes two QChars, so it is built from a single
        // UTF-32 unit.
        QCOMPARE(dragged->text(), QString::fromUcs4(U"\U0001F577", 1));
        QVERIFY(dragged->hasFormat(QStringLiteral("image/png")));
        find->close();
    }
};

QTEST_MAIN(FavouritesWindowTest)
#include "FavouritesWindowTest.moc"
