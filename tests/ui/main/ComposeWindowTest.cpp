/*
 * Drives the main window's line of symbols to copy with simulated keys, clicks, drops and menu
 * actions, and checks what the line holds, what the profile stores and what reaches the clipboard.
 * Before each test, init deletes the settings file and installs an in-memory clipboard, so a
 * window has to be built inside the test to start from that state. Symbols enter through the
 * grid's selection, a drop, the profile or setSymbols, and the copied bytes are compared with the
 * output of the core writers. The stored state is read back from the file and not from the widget,
 * so an edit that was shown but not saved fails.
 */
#include <QAction>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>
#include <cstdio>

#include "core/settings/ProfileFile.h"
#include "core/settings/SettingsLocation.h"
#include "core/settings/SymbolSections.h"
#include "core/symbols/SymbolText.h"
#include "core/system/Clipboard.h"
#include "core/text/RtfWriter.h"
#include "core/text/SymbolDocument.h"
#include "core/text/UnicodeCopy.h"
#include "tests/ModalCatcher.h"
#include "tests/TestFiles.h"
#include "ui/main/MainWindow.h"
#include "ui/widgets/CharactersToCopyLine.h"
#include "ui/widgets/SymbolListBox.h"

using namespace glyphwell;

namespace {

// A format that is absent comes back as a marker, so it can't be mistaken for one that is present
// with no bytes, and a failed QCOMPARE prints the marker.
QByteArray bytesOf(const MemoryClipboard& clipboard, const char* type)
{
    const ClipboardItem* item = clipboard.find(type);
    return item ? QByteArray::fromStdString(item->bytes) : QByteArray("<missing>");
}

// The defaults are the format a new window's grid gives a symbol: size 14, colour 0, not bold.
// That is why tests can write symbol("Wingdings", 74) for a symbol added without touching the
// format.
FormattedSymbol symbol(const char* font, int code, int size = 14, Rgb color = 0, bool bold = false)
{
    FormattedSymbol s;
    s.format.fontName = font;
    s.format.size = size;
    s.format.color = color;
    s.format.bold = bold;
    s.code = code;
    return s;
}

// writeSymbolRunRtf asks about fonts with a std::string, while isSymbolFamily takes a QString;
// this converts between them so that the expected RTF uses the same font test.
bool isSymbolFontName(const std::string& family)
{
    return isSymbolFamily(QString::fromStdString(family));
}

} // namespace

class ComposeWindowTest : public QObject
{
    Q_OBJECT

private:
    // Handed out by address in init, so it must outlive the override; cleanup removes the override
    // after each test. All tests share this one object, which is why init also empties it.
    MemoryClipboard clipboard;

    // The grid's first cell is code 32, so code 74 is index 42. Setting the font and index from
    // code doesn't refresh the window, so refreshSelection has to come last, once both are in
    // place.
    static void select(MainWindow& form, const char* font, int code)
    {
        form.symbolList()->setFontName(font);
        form.symbolList()->setSelectedIndex(code - 32);
        form.refreshSelection();
    }

    // Looked up by object name, so renaming the widget makes this return null and the tests that
    // use it crash instead of failing on a check.
    static CharactersToCopyLine* line(MainWindow& form)
    {
        return form.findChild<CharactersToCopyLine*>(QStringLiteral("CharactersToCopy"));
    }

    static QAction* action(MainWindow& form, const char* name)
    {
        return form.findChild<QAction*>(QString::fromLatin1(name));
    }

    // Parses the settings file anew on each call, so the result shows what has been written by
    // that moment, even while the window is still open.
    static std::vector<FormattedSymbol> saved()
    {
        return loadCharactersToCopy(ProfileFile(SettingsLocation::path()));
    }

private Q_SLOTS:
    void init()
    {
        // The window loads its line from this file, so a leftover from the test before would
        // appear as extra symbols. The result is ignored because the file may not exist.
        std::remove(SettingsLocation::path().c_str());
        clipboard.content.clear();
        overrideClipboard(&clipboard);
    }
    void cleanup() { overrideClipboard(nullptr); }

    // Insert, the middle button and the context menu add the selected symbol in the grid's
    // format at that moment; the double click still copies one symbol.
    void symbolsAreAddedInTheirOwnFormat()
    {
        MainWindow form;
        form.show();
        // Focus and cell geometry are needed below, so the test waits until the window is really
        // on screen before it sends keys and clicks.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        SymbolListBox* grid = form.symbolList();
        select(form, "Wingdings", 74);
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Insert);

        // The grid's font, size, colour and weight change after the first symbol was added; the
        // expected list below still has that one as Wingdings, size 14, so the line must keep a
        // format for each symbol.
        select(form, "Webdings", 33);
        grid->setSize(20);
        grid->setColor(0xFF0000);
        grid->setBold(true);
        // Code 33 is selected while the click lands on code 40, index 8. The click must select the
        // cell under the pointer before it adds, or the line would get 33.
        const QRect cell = grid->itemRect(40 - 32);
        QTest::mouseClick(grid->viewport(), Qt::MiddleButton, {}, cell.center());
        QCOMPARE(grid->selectedCode(), 40);

        // This replaces the whole format, so it has to come before select, which then sets the
        // font again. Size, colour and weight are back at their defaults for the third symbol.
        grid->setFormat(SymbolFormat{});
        select(form, "Symbol", 97);
        action(form, "AddToCharactersToCopy1")->trigger();

        const std::vector<FormattedSymbol> expected = {symbol("Wingdings", 74),
                                                       symbol("Webdings", 40, 20, 0xFF0000, true),
                                                       symbol("Symbol", 97)};
        QCOMPARE(line(form)->symbols().size(), expected.size());
        QVERIFY(line(form)->symbols() == expected);
        QVERIFY(saved() == expected);
        QVERIFY(clipboard.content.empty()); // adding copies nothing

        // The grid's context menu offers the same command.
        auto* menu = form.findChild<QMenu*>(QStringLiteral("SymbolListMenu"));
        QVERIFY(menu);
        // The menu must hold the very same QAction as the one triggered above, not a second one
        // with equal text, so both places share one enabled state and one handler.
        QVERIFY(menu->actions().contains(action(form, "AddToCharactersToCopy1")));
        QCOMPARE(grid->contextMenuPolicy(), Qt::CustomContextMenu);
    }

    void theLineIsEditedFromTheKeyboard()
    {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        CharactersToCopyLine* field = line(form);
        field->setSymbols({symbol("Wingdings", 65), symbol("Wingdings", 66),
                           symbol("Wingdings", 67), symbol("Wingdings", 68)});
        field->setFocus();
        // Backspace removes D, which shows that setSymbols leaves the caret at the end. Delete
        // later removes B, the symbol after the caret, so codes 65 and 67 remain.
        QTest::keyClick(field, Qt::Key_Backspace); // ABC|
        QTest::keyClick(field, Qt::Key_Left);      // AB|C
        QTest::keyClick(field, Qt::Key_Left);      // A|BC
        QTest::keyClick(field, Qt::Key_Delete);    // A|C
        QCOMPARE(field->symbols().size(), 2u);
        QCOMPARE(field->symbols()[1].code, 67);
        QVERIFY(saved() == field->symbols());
        // With everything selected, one Delete has to remove the whole selection, not just the
        // symbol beside the caret, and the empty line has to be saved too.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(field->line().hasSelection());
        QTest::keyClick(field, Qt::Key_Delete);
        QVERIFY(field->symbols().empty());
        QVERIFY(saved().empty());

        field->setSymbols({symbol("Wingdings", 65), symbol("Wingdings", 66)});
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("ClearCharactersButton")),
                          Qt::LeftButton);
        QVERIFY(field->symbols().empty());
        QVERIFY(!action(form, "CharactersToCopyasText1")->isEnabled());
    }

    void copyPutsTheWholeRunOnTheClipboard()
    {
        MainWindow form;
        const std::vector<FormattedSymbol> run = {symbol("Wingdings", 74),
                                                  symbol("Webdings", 33, 20, 0xFF0000, true),
                                                  symbol("Symbol", 97)};
        line(form)->setSymbols(run);
        // Invoked by name so that the window updates before the command's enabled state is read.
        // The name is resolved at run time: after a rename this would still compile and only give
        // a warning.
        QMetaObject::invokeMethod(line(form), "changed");
        QVERIFY(action(form, "CharactersToCopyasText1")->isEnabled());
        const QByteArray expected =
            QByteArray::fromStdString(writeSymbolRunRtf(run, isSymbolFontName));
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("CopyCharactersButton")),
                          Qt::LeftButton);
        QCOMPARE(bytesOf(clipboard, "text/rtf"), expected);
        // Plain text carries the codes as characters, with no mapping to Unicode equivalents: 74
        // is J, 33 is ! and 97 is a.
        QCOMPARE(bytesOf(clipboard, "text/plain"), QByteArray("J!a"));
        clipboard.content.clear();
        action(form, "CharactersToCopyasText1")->trigger();
        QCOMPARE(bytesOf(clipboard, "application/rtf"), expected);
        // The font table gets one entry per family in order of first use, each marked as a symbol
        // charset; Webdings is f2 and Symbol is f3.
        QVERIFY(
            expected.contains("\\fcharset2 Wingdings;}{\\f2\\fnil\\charset0\\fcharset2 Webdings;}"
                              "{\\f3\\fnil\\charset0\\fcharset2 Symbol;}"));
    }

    void copyAsUnicodeNamesTheSymbolsWithoutAnEquivalent()
    {
        MainWindow form;
        const std::vector<FormattedSymbol> run = {symbol("Wingdings", 74),
                                                  symbol("Symbol", 97, 20, 0x0000FF)};
        line(form)->setSymbols(run);
        QMetaObject::invokeMethod(line(form), "changed");
        action(form, "CharactersToCopyasUnicodeText1")->trigger();
        // Wingdings 74 maps to U+263A, which is E2 98 BA in UTF-8, and Symbol 97 to U+03B1, which
        // is CE B1.
        QCOMPARE(bytesOf(clipboard, "text/plain"), QByteArray("\xE2\x98\xBA\xCE\xB1"));
        QCOMPARE(bytesOf(clipboard, "text/rtf"),
                 QByteArray::fromStdString(composeUnicodeRunCopy(unicodeRunOf(run).items).rtf));
        QVERIFY(bytesOf(clipboard, "text/html").contains("&#x3B1;</span></body>"));

        clipboard.content.clear();
        // Four symbols, of which 129 occurs twice. The message must name 129 once, then 141, and
        // leave out Wingdings 74 because it has an equivalent.
        line(form)->setSymbols({symbol("Wingdings", 74), symbol("Liberation Sans", 129),
                                symbol("Liberation Sans", 141), symbol("Liberation Sans", 129)});
        ModalCatcher catcher;
        action(form, "CharactersToCopyasUnicodeText1")->trigger();
        // Retries while events are processed, so the check also passes if the box is recorded a
        // little after trigger returns.
        QTRY_COMPARE(catcher.boxes.size(), 1);
        QCOMPARE(catcher.boxes.front().text,
                 QStringLiteral("Liberation Sans 129 and Liberation Sans 141 have no Unicode "
                                "equivalent."));
        // One symbol without an equivalent stops the whole copy; the Wingdings symbol that could
        // be mapped isn't copied alone.
        QVERIFY(clipboard.content.empty());
    }

    void anEmptyLineSaysHowToFillIt()
    {
        MainWindow form;
        ModalCatcher catcher;
        // The button still answers on an empty line and explains what to do, whereas the menu
        // command for copying as text is disabled once the line has been cleared.
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("CopyCharactersButton")),
                          Qt::LeftButton);
        QTRY_COMPARE(catcher.boxes.size(), 1);
        QVERIFY(catcher.boxes.front().text.startsWith(
            QStringLiteral("There are no characters to copy yet.")));
        QVERIFY(clipboard.content.empty());
    }

    // Text dropped on the grid selects its code in the grid's font; on the line, it is added
    // in the grid's format, and a symbol of this program as it was. (The widgets' own part of a
    // drop, through the X server's protocol, is the end-to-end test's.)
    void dropsSelectAndAdd()
    {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Starts on code 40, so that 74 can only come from the drop: U+263A is looked up in
        // Wingdings and found at 74.
        select(form, "Wingdings", 40);
        QMimeData smile;
        smile.setText(QString::fromUtf8("\xE2\x98\xBA"));
        Q_EMIT form.symbolList()->dropped(&smile);
        QCOMPARE(form.symbolList()->selectedCode(), 74);

        QMimeData own;
        // The fields are font, code, size, colour in hexadecimal and bold as 0 or 1. The plain
        // text "x" beside them must be ignored, as this format takes precedence.
        own.setData(QStringLiteral("application/x-glyphwell-symbol"), "Webdings;33;20;FF0000;1");
        own.setText(QStringLiteral("x"));
        Q_EMIT line(form)->dropped(&own);
        Q_EMIT line(form)->dropped(&smile);
        QVERIFY(line(form)->symbols() ==
                (std::vector<FormattedSymbol>{symbol("Webdings", 33, 20, 0xFF0000, true),
                                              symbol("Wingdings", 74)}));
        QVERIFY(saved() == line(form)->symbols());
    }

    // What a drag carries: the formats of the copy commands and a picture of the preview's size.
    void aDragCarriesTextRichTextHtmlAndAPicture()
    {
        QPixmap pixmap;
        // symbolMimeData returns a plain pointer that the caller owns here, and fills the pixmap
        // through its second argument.
        std::unique_ptr<QMimeData> data(
            MainWindow::symbolMimeData(symbol("Wingdings", 74, 20, 0x0000FF), &pixmap));
        SymbolDocument document;
        rebuildOneSymbolDocument(document, symbol("Wingdings", 74, 20, 0x0000FF).format, 74, true);
        QCOMPARE(data->data(QStringLiteral("text/rtf")),
                 QByteArray::fromStdString(writeRtf(document)));
        // The text is the Unicode equivalent U+263A, not the J that the text copy command gives
        // for the same code.
        QCOMPARE(data->text(), QString(QChar(0x263A)));
        QVERIFY(data->hasHtml());
        QImage png;
        QVERIFY(png.loadFromData(data->data(QStringLiteral("image/png")), "PNG"));
        QCOMPARE(png.size(), QSize(96, 96));
        QCOMPARE(pixmap.size(), QSize(96, 96));
    }

    // A restart finds the line as it was; damaged entries of a hand-edited file are skipped.
    void theLineSurvivesARestart()
    {
        // Written after init has deleted the file and before the window reads it. Entry 2 lacks
        // the fields, so entries 1 and 3 become the first and second symbols.
        spill(SettingsLocation::path(), "[Compose]\r\n1=Wingdings;74;14;000000;0\r\n2=broken\r\n"
                                        "3=Webdings;33;20;FF0000;1\r\n");
        {
            MainWindow form;
            QVERIFY(line(form)->symbols() ==
                    (std::vector<FormattedSymbol>{symbol("Wingdings", 74),
                                                  symbol("Webdings", 33, 20, 0xFF0000, true)}));
            select(form, "Symbol", 97);
            action(form, "AddToCharactersToCopy1")->trigger();
        }
        // The first window is gone by now, so the third symbol can only have come through the
        // file: two intact entries plus the one added.
        MainWindow again;
        QCOMPARE(line(again)->symbols().size(), 3u);
        QCOMPARE(line(again)->symbols().back(), symbol("Symbol", 97));
    }
};

QTEST_MAIN(ComposeWindowTest)
#include "ComposeWindowTest.moc"
