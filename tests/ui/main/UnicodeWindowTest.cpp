/*
 * Drives the main window's Unicode features through real widgets: the status line, the copy
 * action, the accessible names and the grid's tooltip. Each test makes its own window, picks a
 * font and code, refreshes, then reads what the status line, the action or the grid reports.
 * Copied data lands in an in-memory clipboard that is a member of the test class, so it is emptied
 * and installed before every test and taken out afterwards. The refresh matters: the line and the
 * copy follow the last refresh, not the current font.
 */
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolTip>
#include <QtTest>

#include "core/system/Clipboard.h"
#include "tests/Widgets.h"
#include "ui/main/MainWindow.h"
#include "ui/widgets/SymbolListBox.h"
#include "ui/widgets/UnicodeStatusLine.h"

using namespace glyphwell;

namespace {

// A format that was never written comes back as "<missing>", so a failed comparison tells it apart
// from a format written with no bytes.
QByteArray bytesOf(const MemoryClipboard& clipboard, const char* type)
{
    const ClipboardItem* item = clipboard.find(type);
    return item ? QByteArray::fromStdString(item->bytes) : QByteArray("<missing>");
}

} // namespace

class UnicodeWindowTest : public QObject
{
    Q_OBJECT

private:
    MemoryClipboard clipboard;

    // The grid starts at code 32, so the index is the code less 32: 74 becomes 42. The refresh has
    // to come last, because the status line and the copy action take their state from it.
    static void select(MainWindow& form, const char* font, int code)
    {
        form.symbolList()->setFontName(font);
        form.symbolList()->setSelectedIndex(code - 32);
        form.refreshSelection();
    }

    static UnicodeStatusLine* statusLine(MainWindow& form)
    {
        // The lookup goes by object name and yields null when no such child exists, so renaming
        // the widget breaks these tests.
        return form.findChild<UnicodeStatusLine*>(QStringLiteral("UnicodeStatusLine"));
    }

    static QAction* copyUnicode(MainWindow& form)
    {
        return form.findChild<QAction*>(QStringLiteral("ToClipboardasUnicodeText1"));
    }

private Q_SLOTS:
    void init()
    {
        // QtTest runs every test on the same object, so without this a copy made by one test would
        // still be there for the next one.
        clipboard.content.clear();
        overrideClipboard(&clipboard);
    }
    // QtTest calls this after a failed test too, so the override does not outlast the test that
    // needed it.
    void cleanup() { overrideClipboard(nullptr); }

    void statusLineSitsBelowTheDesignedLayout()
    {
        MainWindow form;
        form.show();
        // Sizes and positions are only settled once the window has been shown and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The design's 366 pixels and the characters to copy's 34 under them.
        QCOMPARE(form.centralWidget()->size(), QSize(510, 366 + 34));
        QStatusBar* bar = form.statusBar();
        QCOMPARE(bar->height(), 22);
        // QRect's bottom() is the last row inside the rectangle, so the bar right below starts one
        // row further down.
        QCOMPARE(bar->geometry().top(), form.centralWidget()->geometry().bottom() + 1);
        QCOMPARE(form.height(), form.menuBar()->height() + 366 + 34 + 22);
        QVERIFY(statusLine(form));
        // The line is the bar: no strip of the bar's own shows beside or below it.
        QCOMPARE(statusLine(form)->geometry(), bar->rect());
        QVERIFY(!bar->isSizeGripEnabled());
        QVERIFY(statusLine(form)->isVisible());
        // A status tip stands in for the line while it shows.
        bar->showMessage(QStringLiteral("Copy the symbol"));
        QVERIFY(!statusLine(form)->isVisible());
        bar->clearMessage();
        QVERIFY(statusLine(form)->isVisible());
    }

    void statusLineFollowsTheRefresh()
    {
        MainWindow form;
        select(form, "Wingdings", 74);
        const UnicodeStatus& status = statusLine(form)->status();
        QCOMPARE(status.description, QStringLiteral("U+263A WHITE SMILING FACE"));
        QCOMPARE(status.glyphText, QString(QChar(0x263A)));
        // Wine's Wingdings, which the tests install, draws no glyph for 74 but one for 108.
        QCOMPARE(status.glyphNote,
                 QStringLiteral("This copy of Wingdings has no glyph for code 74"));
        QVERIFY(!status.glyphFamily.isEmpty());
        // QFontInfo gives the family that was really matched, so a silent substitution for the
        // named family would show up here.
        QVERIFY(QFontInfo(statusLine(form)->glyphFont()).family() == status.glyphFamily);

        select(form, "Wingdings", 108);
        QCOMPARE(statusLine(form)->status().glyphNote, QString());

        // A font change alone leaves the line as the last refresh left it, like the preview.
        form.symbolList()->setFontName("Webdings");
        // The circle belongs to Wingdings 108, selected just above; the font is already Webdings,
        // but nothing has refreshed since.
        QCOMPARE(statusLine(form)->status().description,
                 QStringLiteral("U+26AB MEDIUM BLACK CIRCLE"));
    }

    void copyUnicodeWritesEveryFormat()
    {
        MainWindow form;
        select(form, "Wingdings", 74);
        QAction* action = copyUnicode(form);
        QVERIFY(action);
        QCOMPARE(action->text(), QStringLiteral("To Clipboard as Unicode Text"));
        QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
        QVERIFY(action->isEnabled());
        action->trigger();
        // These three bytes are U+263A in UTF-8, the same character the status line shows for
        // Wingdings 74.
        QCOMPARE(bytesOf(clipboard, "text/plain"), QByteArray("\xE2\x98\xBA"));
        const QByteArray rtf = bytesOf(clipboard, "text/rtf");
        // RTF writes the character in decimal, 0x263A being 9786, followed by "?" for readers that
        // cannot show it. Its sizes count half points, so fs28 is the same 14 pt the HTML asks for
        // below.
        QVERIFY2(rtf.endsWith("{\\plain\\f0\\fs28\\cf1 \\u9786?}}"), rtf.constData());
        const QString family = statusLine(form)->status().glyphFamily;
        QVERIFY2(rtf.contains(("\\fcharset0 " + family + ";").toUtf8()), rtf.constData());
        const QByteArray html = bytesOf(clipboard, "text/html");
        QVERIFY2(html.contains("font-size: 14pt; color: #000000\">&#x263A;</span>"),
                 html.constData());
        QCOMPARE(bytesOf(clipboard, "text/rtf"), bytesOf(clipboard, "application/rtf"));
    }

    void copyUnicodeWritesTheLastRefresh()
    {
        MainWindow form;
        select(form, "Wingdings", 54);              // HOURGLASS, an emoji by default
        form.symbolList()->setFontName("Webdings"); // no refresh
        copyUnicode(form)->trigger();
        // The first three bytes are U+231B. The other three are U+FE0E, the selector that asks for
        // the plain text form instead of the emoji picture.
        QCOMPARE(bytesOf(clipboard, "text/plain"), QByteArray("\xE2\x8C\x9B\xEF\xB8\x8E"));
    }

    void copyUnicodeIsDisabledWithTheReasonWhereThereIsNone_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("hint");
        // Two different reasons are covered: a single code without an equivalent in a font that is
        // otherwise mapped, and a symbol font with no known mapping at all. Code 255 is also the
        // last cell of the grid, index 223.
        QTest::newRow("table gap")
            << "Symbol" << 255 << "Code 255 of Symbol has no Unicode equivalent.";
        QTest::newRow("other symbol font")
            << "Marlett" << 74
            << "Marlett is a symbol font whose codes have no known Unicode equivalents.";
    }

    void copyUnicodeIsDisabledWithTheReasonWhereThereIsNone()
    {
        QFETCH(QString, font);
        QFETCH(int, code);
        QFETCH(QString, hint);
        MainWindow form;
        // The temporary byte array lives until the end of this statement, so the pointer stays
        // valid throughout the call.
        select(form, font.toLatin1().constData(), code);
        QAction* action = copyUnicode(form);
        QVERIFY(!action->isEnabled());
        QCOMPARE(action->toolTip(), hint);
        QCOMPARE(action->statusTip(), hint);
        // A disabled QAction ignores trigger(), so the clipboard must still be as empty as init()
        // left it.
        action->trigger();
        QVERIFY(clipboard.content.empty());

        // Moving on to a code that has an equivalent must enable the same action again.
        select(form, "Wingdings", 74);
        QVERIFY(action->isEnabled());
    }

    void shortcutCopiesFromTheKeyboard()
    {
        MainWindow form;
        form.show();
        // Being exposed is not enough here: Qt matches shortcuts against the active window.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        select(form, "Wingdings", 252);
        form.symbolList()->setFocus();
        // The key is sent to the grid, which has the focus, so this also shows that the list does
        // not swallow the combination before the action gets it.
        QTest::keyClick(form.symbolList(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(bytesOf(clipboard, "text/plain"), QByteArray("\xE2\x9C\x93"));
    }

    void gridCellsAreNamedForAssistiveTechnology()
    {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // No assistive technology is attached during a test run, so accessibility is switched on
        // by hand and off again at the end.
        QAccessible::setActive(true);
        select(form, "Wingdings", 74);
        SymbolListBox* grid = form.symbolList();
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(grid);
        QVERIFY(list);
        QCOMPARE(list->role(), QAccessible::List);
        // One child for each code from 32 to 255, which makes 224.
        QCOMPARE(list->childCount(), 224);
        QAccessibleInterface* cell = list->child(74 - 32);
        QVERIFY(cell);
        QCOMPARE(cell->role(), QAccessible::ListItem);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("74, white smiling face"));
        QVERIFY(cell->state().selected);
        QVERIFY(!list->child(0)->state().selected);
        QCOMPARE(cell->parent(), list);
        QCOMPARE(list->indexOfChild(cell), 74 - 32);
        QCOMPARE(list->child(74 - 32), cell); // one interface per cell, kept
        // The cell under a point of the screen is the one drawn there.
        const QPoint centre = cell->rect().center();
        QCOMPARE(list->childAt(centre.x(), centre.y()), cell);
        QVERIFY(cell->text(QAccessible::Description).contains(QStringLiteral("Keystroke: J")));

        // A text font's cell reads as its character.
        select(form, "Liberation Sans", 74);
        // The interface was fetched while Wingdings was selected. It must answer for the font
        // shown now, not for the one it was created under.
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("74, J"));

        // The preview and the status line read as what they show.
        QAccessibleInterface* preview =
            QAccessible::queryAccessibleInterface(namedChild<QLabel>(form, "BigPreview"));
        QCOMPARE(preview->text(QAccessible::Name), QStringLiteral("74, J"));
        QAccessibleInterface* line = QAccessible::queryAccessibleInterface(statusLine(form));
        QCOMPARE(line->text(QAccessible::Name), QStringLiteral("U+004A LATIN CAPITAL LETTER J"));
        QAccessible::setActive(false);
    }

    void gridTooltipTellsCodeKeystrokeAndEquivalent()
    {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        select(form, "Webdings", 33);
        SymbolListBox* grid = form.symbolList();
        // Code 33 is the second cell, index 1.
        const QRect cell = grid->itemRect(33 - 32);
        // Sending the help event directly spares the hover delay. It needs the point twice, in the
        // viewport's coordinates and in the screen's.
        QHelpEvent help(QEvent::ToolTip, cell.center(),
                        grid->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(grid->viewport(), &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Code 33\nKeystroke: !\nU+1F577 SPIDER"));
        QToolTip::hideText();
    }
};

QTEST_MAIN(UnicodeWindowTest)
#include "UnicodeWindowTest.moc"
