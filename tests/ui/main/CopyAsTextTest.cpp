/*
 * Checks the exact bytes that copying a single symbol puts on the clipboard, by button, menu
 * command and double click. The copy takes the document built at the last refresh, not the grid's
 * present state, so the order of selecting, refreshing and copying decides the outcome. The tests
 * change the grid with and without a refresh to pin this down, against an in-memory clipboard that
 * init empties and installs before each test.
 */
#include <QAction>
#include <QPushButton>
#include <QtTest>

#include "core/system/Clipboard.h"
#include "tests/Widgets.h"
#include "ui/main/MainWindow.h"
#include "ui/widgets/SymbolListBox.h"

using namespace glyphwell;

namespace {

// The full RTF for code 74 in Wingdings at size 14. \fs counts half points, so 14 becomes \fs28,
// and \f1 picks the symbol font while \f0 stays Arial. It is compared byte for byte, so even a
// reordered colour table fails.
const QByteArray kWingdingsJ =
    "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fnil\\charset0 Arial;}{\\f1\\fnil\\charset0"
    "\\fcharset2 "
    "Wingdings;}}{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green128\\blue0;"
    "\\red0\\green0\\blue255;\\red255\\green255\\blue0;\\red255\\green0\\blue255;\\red128\\green0"
    "\\blue128;\\red128\\green0\\blue0;\\red0\\green255\\blue0;\\red0\\green255\\blue255;\\red0"
    "\\green128\\blue128;\\red0\\green0\\blue128;\\red255\\green255\\blue255;\\red192\\green192"
    "\\blue192;\\red128\\green128\\blue128;}\\paperw12240\\paperh15840\\margl1880\\margr1880"
    "\\margt1440\\margb1440{\\plain\\f1\\fs28\\cf0 J}\r\n}";

// Returns a marker for an absent format, which keeps it apart from a format stored with no bytes.
QByteArray bytesOf(const MemoryClipboard& clipboard, const char* type)
{
    const ClipboardItem* item = clipboard.find(type);
    return item ? QByteArray::fromStdString(item->bytes) : QByteArray("<missing>");
}

} // namespace

class CopyAsTextTest : public QObject
{
    Q_OBJECT

private:
    MemoryClipboard clipboard;

    // The refresh as a click on the cell would run it.
    static void select(MainWindow& form, int code)
    {
        // Cells start at code 32, so code 74 is index 42. The window's document follows only with
        // the refresh below.
        form.symbolList()->setSelectedIndex(code - 32);
        form.refreshSelection();
    }

private Q_SLOTS:
    void init()
    {
        clipboard.content.clear();
        overrideClipboard(&clipboard);
    }
    void cleanup() { overrideClipboard(nullptr); }

    void copyCommands_data()
    {
        // Each row holds an object name, so the same checks run once for the button and once for
        // the menu command.
        QTest::addColumn<QString>("command");
        QTest::newRow("button") << "CopyCharButton";
        QTest::newRow("menu") << "ToClipboardasRTFText1";
    }

    void copyCommands()
    {
        QFETCH(QString, command);
        MainWindow form;
        select(form, 74);
        // The name decides the path: if no button has it, it must belong to an action, and the
        // QVERIFY there catches a name that matches neither.
        if (auto* button = form.findChild<QPushButton*>(command)) {
            QCOMPARE(button->text(), QStringLiteral("Copy as &Text"));
            QVERIFY(button->isEnabled());
            button->click();
        } else {
            auto* action = form.findChild<QAction*>(command);
            QVERIFY(action);
            QVERIFY(action->isEnabled());
            action->trigger();
        }
        // Four formats in all, with RTF first. The three RTF types carry identical bytes under
        // different names, and the fourth is plain text.
        QCOMPARE(clipboard.content.size(), std::size_t{4});
        QCOMPARE(QByteArray::fromStdString(clipboard.content.front().mimeType),
                 QByteArray("text/rtf"));
        QCOMPARE(bytesOf(clipboard, "text/rtf"), kWingdingsJ);
        QCOMPARE(bytesOf(clipboard, "text/richtext"), kWingdingsJ);
        QCOMPARE(bytesOf(clipboard, "application/rtf"), kWingdingsJ);
        QCOMPARE(bytesOf(clipboard, "text/plain"), QByteArray("J"));
    }

    void copyWithoutRefreshWritesTheEarlierSymbol()
    {
        MainWindow form;
        select(form, 74);
        // A font change redraws the grid but does not refresh; nor does a programmatic
        // selection.
        form.symbolList()->setFontName("Webdings");
        // Code 0xE9 is 233, so this is index 201. The window's document still holds Wingdings 74,
        // and the copy below must give that.
        form.symbolList()->setSelectedIndex(0xE9 - 32);
        namedChild<QPushButton>(form, "CopyCharButton")->click();
        QCOMPARE(bytesOf(clipboard, "text/rtf"), kWingdingsJ);
        QCOMPARE(bytesOf(clipboard, "text/plain"), QByteArray("J"));

        // The next refresh takes both changes.
        form.refreshSelection();
        namedChild<QPushButton>(form, "CopyCharButton")->click();
        const QByteArray rtf = bytesOf(clipboard, "text/rtf");
        QVERIFY2(rtf.contains("{\\f1\\fnil\\charset0\\fcharset2 Webdings;}"), rtf.constData());
        QVERIFY(!rtf.contains("Wingdings"));
        // 0xE9 lies outside ASCII, so RTF writes it as the escape \'e9; the plain text has U+00E9
        // as the two UTF-8 bytes C3 A9.
        QVERIFY(rtf.endsWith("{\\plain\\f1\\fs28\\cf0 \\'e9}\r\n}"));
        QCOMPARE(bytesOf(clipboard, "text/plain"), QByteArray("\xc3\xa9"));
    }

    void code127IsCopiedAsSelected()
    {
        MainWindow form;
        // 127 is a control character in ASCII, yet it must be neither skipped nor replaced: RTF
        // escapes it as \'7f and plain text keeps the single byte.
        select(form, 127);
        namedChild<QPushButton>(form, "CopyCharButton")->click();
        QVERIFY(bytesOf(clipboard, "text/rtf").endsWith("{\\plain\\f1\\fs28\\cf0 \\'7f}\r\n}"));
        QCOMPARE(bytesOf(clipboard, "text/plain"), QByteArray("\x7f"));
    }

    void doubleClickSelectsThenCopies()
    {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Starts on another cell, so the double click has to change the selection and refresh
        // before it copies; copying first would give code 33.
        select(form, 33);
        SymbolListBox* grid = form.symbolList();
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->itemRect(74 - 32).center());
        QCOMPARE(grid->selectedCode(), 74);
        QCOMPARE(bytesOf(clipboard, "text/rtf"), kWingdingsJ);

        // On the cell already selected it copies the document as it stands, without a rebuild.
        clipboard.content.clear();
        // The grid now shows Webdings, but the cell is already selected, so the clipboard must
        // still get the Wingdings document.
        grid->setFontName("Webdings");
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->itemRect(74 - 32).center());
        QCOMPARE(bytesOf(clipboard, "text/rtf"), kWingdingsJ);
    }
};

QTEST_MAIN(CopyAsTextTest)
#include "CopyAsTextTest.moc"
