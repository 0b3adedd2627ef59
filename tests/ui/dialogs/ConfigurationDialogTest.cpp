/*
 * Drives the configuration dialog as a user would: it hands in a fixed report, edits it with key
 * events, and compares what comes out on the clipboard or in a saved file. The save dialog and the
 * clipboard are replaced by fakes that install themselves when built and uninstall themselves when
 * destroyed. Message boxes are gathered by a ModalCatcher, which has to exist before the button
 * click that brings them up. One data-driven case runs the same save against places that accept
 * it, refuse it or are never chosen.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>
#include <optional>

#include "core/report/ConfigurationReport.h"
#include "core/system/Clipboard.h"
#include "core/system/FileNames.h"
#include "tests/ModalCatcher.h"
#include "tests/SmallFileSystem.h"
#include "tests/TestFiles.h"
#include "tests/Widgets.h"
#include "ui/dialogs/ConfigurationDialog.h"

using namespace glyphwell;

namespace {

const QStringList kReport = {
    QStringLiteral("Friday, December 18, 2026"),
    QString(),
    QStringLiteral("[Product]"),
    QStringLiteral("Program:     \tGlyphwell"),
    QStringLiteral("Version:     \t2.23"),
    QString(),
    QStringLiteral("[Environment]"),
    QStringLiteral("System:      \tDebian GNU/Linux 12 (bookworm);    Kernel: Linux 6.1.0"),
    QStringLiteral("Video Driver:\tStandard VGA"),
    QStringLiteral("Memory Load: \t43"),
    QString(),
};

// A save dialog that answers with a fixed choice and remembers what it was asked.
struct FakeSaveDialog
{
    // Empty means the user cancelled, which is also the state of a new object.
    std::optional<QString> answer;
    // Each request in the order asked, so a test can check both how often the dialog came up and
    // what it proposed.
    QList<SaveRequest> requests;

    FakeSaveDialog()
    {
        // The callback holds a pointer to this object, so the destructor has to clear it. A copy
        // would not be the one answering, and its destruction would remove the callback of the
        // original.
        overrideSaveFileChooser([this](QWidget*, const SaveRequest& request) {
            requests << request;
            return answer;
        });
    }
    ~FakeSaveDialog() { overrideSaveFileChooser({}); }
};

// Routes the clipboard to memory for as long as the object lives, so the test neither reads nor
// changes the desktop's clipboard.
struct FakeClipboard
{
    MemoryClipboard memory;
    FakeClipboard() { overrideClipboard(&memory); }
    ~FakeClipboard() { overrideClipboard(nullptr); }
    QByteArray text() const
    {
        // No text item and an empty text both come back as an empty array.
        const ClipboardItem* item = memory.find("text/plain");
        return item ? QByteArray::fromStdString(item->bytes) : QByteArray();
    }
};

// Puts text at the start of the report, as a user typing would.
void typeAtStart(QPlainTextEdit* memo, const QString& text)
{
    // The caret is moved to the start first and ends up just behind the typed text. Callers wait
    // for the window to be active before they type.
    memo->setFocus();
    QTextCursor cursor = memo->textCursor();
    cursor.movePosition(QTextCursor::Start);
    memo->setTextCursor(cursor);
    for (const QChar c : text) {
        // A line break has to be sent as the Return key. ASCII goes out as an ordinary key click;
        // anything from 0x80 up, such as U+5E74, which has no Latin-1 form, is sent as an unknown
        // key that carries its text.
        if (c == QLatin1Char('\n'))
            QTest::keyClick(memo, Qt::Key_Return);
        else if (c.unicode() < 0x80)
            QTest::keyClick(memo, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, memo, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace

class ConfigurationDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reportAndButtonsSitWhereTheyBelong()
    {
        ConfigurationDialog dialog(kReport);
        QCOMPARE(dialog.objectName(), QStringLiteral("ConfigurationInfo"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Configuration Information"));
        QCOMPARE(dialog.size(), QSize(420, 373));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(namedChild<QLabel>(dialog, "Label1")->text(),
                 QStringLiteral("If you are sending a message to Tarnwick Technical Support, the "
                                "following \n"
                                "information can be very helpful.\n"
                                "\n"
                                "Press the Copy to Clipboard button below to copy this "
                                "information to the \n"
                                "Windows clipboard.  You may then use the Paste command  (or "
                                "CTRL+V) to \n"
                                "paste the information into your email program.\n"));
        QCOMPARE(namedChild<QPlainTextEdit>(dialog, "Memo1")->geometry(), QRect(8, 96, 397, 221));
        // The report is meant to be edited: the copy and save cases below expect typed text in
        // their output.
        QVERIFY(!namedChild<QPlainTextEdit>(dialog, "Memo1")->isReadOnly());
        QVERIFY(QFontInfo(namedChild<QPlainTextEdit>(dialog, "Memo1")->font()).fixedPitch());
        QCOMPARE(namedChild<QPlainTextEdit>(dialog, "Memo1")->lineWrapMode(),
                 QPlainTextEdit::NoWrap);
        const QList<std::pair<QPushButton*, QString>> buttons = {
            {namedChild<QPushButton>(dialog, "Button2"), QStringLiteral("OK")},
            {namedChild<QPushButton>(dialog, "Button1"), QStringLiteral("Copy to Clipboard")},
            {namedChild<QPushButton>(dialog, "Button3"), QStringLiteral("Save As...")}};
        for (const auto& [button, caption] : buttons)
            QCOMPARE(button->text(), caption);
        QCOMPARE(namedChild<QPushButton>(dialog, "Button3")->geometry(), QRect(316, 7, 89, 25));
        QCOMPARE(namedChild<QWidget>(dialog, "Panel2")->geometry(), QRect(0, 332, 420, 41));
        // The lines come back exactly as they went in, tabs and the empty last line included, so
        // passing through the editor loses nothing.
        QCOMPARE(dialog.currentLines(), kReport);
    }

    void valuesLineUpAfterTheirLabels()
    {
        ConfigurationDialog dialog(kReport);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QPlainTextEdit* memo = namedChild<QPlainTextEdit>(dialog, "Memo1");
        QList<int> valueColumns;
        // Each report line is one text block. Lines without a tab, such as the headings and blank
        // lines, have no value to measure and are skipped.
        for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
            const int tab = block.text().indexOf(QLatin1Char('\t'));
            if (tab < 0)
                continue;
            QTextCursor cursor(block);
            // The position just after the tab is where the value begins, so the left edge of the
            // caret there is the value's horizontal place in pixels.
            cursor.setPosition(block.position() + tab + 1);
            valueColumns << memo->cursorRect(cursor).left();
        }
        // Without this count the loop below would pass even if no line had a tab.
        QCOMPARE(valueColumns.size(), 5);
        for (int column : valueColumns)
            QCOMPARE(column, valueColumns.front());
        // The values start after the widest label, "Video Driver:".
        QTextCursor label(memo->document()->findBlockByNumber(8));
        // "Video Driver:" has 13 characters, so the cursor stands at the end of the label, before
        // the tab. Its edge must lie left of the values; were the tab stop narrower than this
        // label, its value would jump to a later stop.
        label.setPosition(label.position() + 13);
        QVERIFY(memo->cursorRect(label).left() < valueColumns.front());
    }

    void tabIsTypedIntoTheReport()
    {
        ConfigurationDialog dialog(kReport);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(QApplication::focusWidget(), namedChild<QPlainTextEdit>(dialog, "Memo1"));
        // Tab has to stay in the editor as a character instead of moving the focus. It lands
        // before the first line because the caret is at the start once the window is active.
        QTest::keyClick(namedChild<QPlainTextEdit>(dialog, "Memo1"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), namedChild<QPlainTextEdit>(dialog, "Memo1"));
        QCOMPARE(dialog.currentLines().front(), QStringLiteral("\tFriday, December 18, 2026"));

        // Ctrl+Tab leaves the report for the buttons, Ctrl+Shift+Tab for the last of them.
        QTest::keyClick(namedChild<QPlainTextEdit>(dialog, "Memo1"), Qt::Key_Tab,
                        Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), namedChild<QPushButton>(dialog, "Button2"));
        // The focus is put back by hand so that the backward step also starts from the report.
        namedChild<QPlainTextEdit>(dialog, "Memo1")->setFocus();
        // Shift turns the Tab key into Key_Backtab, so this is how Ctrl+Shift+Tab reaches a
        // widget.
        QTest::keyClick(namedChild<QPlainTextEdit>(dialog, "Memo1"), Qt::Key_Backtab,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), namedChild<QPushButton>(dialog, "Button3"));
        // Still one tab: neither of the two shortcuts typed another.
        QCOMPARE(dialog.currentLines().front(), QStringLiteral("\tFriday, December 18, 2026"));
    }

    void caretGoesToTheStartOnActivation()
    {
        ConfigurationDialog dialog(kReport);
        // The caret is first sent to the end; otherwise it might already be at the start and the
        // test would pass without the dialog doing anything.
        QTextCursor cursor = namedChild<QPlainTextEdit>(dialog, "Memo1")->textCursor();
        cursor.movePosition(QTextCursor::End);
        namedChild<QPlainTextEdit>(dialog, "Memo1")->setTextCursor(cursor);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(namedChild<QPlainTextEdit>(dialog, "Memo1")->textCursor().position(), 0);
        QCOMPARE(namedChild<QPlainTextEdit>(dialog, "Memo1")->verticalScrollBar()->value(), 0);
    }

    void escapeDoesNotCloseOkDoes()
    {
        ConfigurationDialog dialog(kReport);
        dialog.open();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Escape goes to the editor, which would have it first in real use, and then to the dialog
        // itself, so neither route may close the window.
        QTest::keyClick(namedChild<QPlainTextEdit>(dialog, "Memo1"), Qt::Key_Escape);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        namedChild<QPushButton>(dialog, "Button2")->click();
        QVERIFY(!dialog.isVisible());
    }

    void copyTakesTheEditedTextWithCRLF()
    {
        FakeClipboard clipboard;
        ConfigurationDialog dialog(kReport);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The trailing line break makes the typed text a line of its own, which is why the
        // expected list below gains an entry in front. Without it the text would run into the
        // first line.
        typeAtStart(namedChild<QPlainTextEdit>(dialog, "Memo1"),
                    QStringLiteral("Printer jams since May\n"));
        // Kept to show later that copying moves neither the caret nor the selection; a copy done
        // by selecting the whole text in the editor would fail that check.
        const int caret = namedChild<QPlainTextEdit>(dialog, "Memo1")->textCursor().position();

        ModalCatcher catcher;
        namedChild<QPushButton>(dialog, "Button1")->click();
        QCOMPARE(catcher.boxes.size(), 1);
        QCOMPARE(catcher.boxes[0].caption, QStringLiteral("Configuration Information"));
        QCOMPARE(catcher.boxes[0].text, QStringLiteral("Information copied to Windows clipboard"));
        QCOMPARE(catcher.boxes[0].icon, QMessageBox::Information);

        QStringList expected = kReport;
        expected.prepend(QStringLiteral("Printer jams since May"));
        QCOMPARE(clipboard.text(), textWithLineEnds(expected).toUtf8());
        // Every line gets a CRLF, the last one too: the first pair ends the memory line and the
        // second ends the empty entry after it.
        QVERIFY(clipboard.text().endsWith("Memory Load: \t43\r\n\r\n"));
        QCOMPARE(namedChild<QPlainTextEdit>(dialog, "Memo1")->textCursor().position(), caret);
        QVERIFY(!namedChild<QPlainTextEdit>(dialog, "Memo1")->textCursor().hasSelection());
    }

    void saveAsWritesTheEditedTextAndAddsTheExtension()
    {
        QTemporaryDir dir;
        FakeSaveDialog save;
        // The chosen name has no extension, so the file must appear as for-support.TXT, and the
        // message must name that final path rather than the one chosen.
        save.answer = dir.filePath(QStringLiteral("for-support"));
        ConfigurationDialog dialog(kReport);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // No line break this time, so the text joins the first line and the expected list changes
        // its first entry instead of gaining one. It mixes a letter within Latin-1 and one outside
        // it, to tell UTF-8 from a narrower encoding.
        typeAtStart(namedChild<QPlainTextEdit>(dialog, "Memo1"),
                    QStringLiteral("M\u00E4rz \u5E74: "));

        ModalCatcher catcher;
        namedChild<QPushButton>(dialog, "Button3")->click();
        const QString saved = dir.filePath(QStringLiteral("for-support.TXT"));
        QCOMPARE(catcher.boxes.size(), 1);
        QCOMPARE(catcher.boxes[0].caption, QStringLiteral("Configuration Information"));
        QCOMPARE(catcher.boxes[0].text, QStringLiteral("Information was saved as: ") + saved);
        QCOMPARE(catcher.boxes[0].icon, QMessageBox::Information);

        QStringList expected = kReport;
        expected[0].prepend(QStringLiteral("M\u00E4rz \u5E74: "));
        QCOMPARE(fileBytes(saved), QByteArray::fromStdString(reportBytes(expected)));
        // UTF-8, which holds text of any language, and no byte-order mark.
        QVERIFY(fileBytes(saved).startsWith("M\xC3\xA4rz \xE5\xB9\xB4: Friday"));

        QCOMPARE(save.requests.size(), 1);
        QCOMPARE(save.requests[0].fileName, QStringLiteral("ConfigInfo.txt"));
        QCOMPARE(save.requests[0].defaultExtension, QStringLiteral("TXT"));
        // Comparing QDir objects rather than strings keeps differences in how the same folder is
        // written from failing the test.
        QCOMPARE(QDir(save.requests[0].initialDirectory),
                 QDir(QCoreApplication::applicationDirPath()));

        // A second Save As proposes the last choice.
        namedChild<QPushButton>(dialog, "Button3")->click();
        // The second proposal carries the extension that was added, so the dialog remembers the
        // path it saved to and not the name as it was chosen.
        QCOMPARE(save.requests.size(), 2);
        QCOMPARE(save.requests[1].fileName, QStringLiteral("for-support.TXT"));
        QCOMPARE(QDir(save.requests[1].initialDirectory), QDir(dir.path()));
    }

    // How a save ends in each kind of place: the one box it shows, and the file it leaves.
    void saveEndsAsThePlaceAllows_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text"); // %1 is the path; empty: no box at all
        // An int, so that the cancel row can hold a plain 0; the icon is not compared when no box
        // is expected.
        QTest::addColumn<int>("icon");
        QTest::addColumn<QByteArray>("fileAfter");      // empty: no file to look at
        QTest::addColumn<QStringList>("filesInFolder"); // empty: not looked at
        const QByteArray report = QByteArray::fromStdString(reportBytes(kReport));
        // An existing file is replaced without asking; the box is only the confirmation.
        QTest::newRow("existing file") << "existing file"
                                       << "Configuration Information"
                                       << "Information was saved as: %1"
                                       << int(QMessageBox::Information) << report << QStringList();
        // The error, and no word of success; the old file stays as it was.
        QTest::newRow("full disk") << "full disk"
                                   << "Glyphwell"
                                   << "Stream write error." << int(QMessageBox::Critical)
                                   << QByteArray("last week's report") << QStringList();
        // A plain file stands where the folder would have to be. The list of files shows that it
        // is still there and that the failed save left no other visible file beside it.
        QTest::newRow("folder that cannot be made")
            << "file as folder"
            << "Glyphwell"
            << "Cannot create file %1." << int(QMessageBox::Critical) << QByteArray()
            << QStringList{QStringLiteral("plain")};
        QTest::newRow("cancel writes nothing and says nothing")
            << "cancel" << QString() << QString() << 0 << QByteArray() << QStringList();
    }

    void saveEndsAsThePlaceAllows()
    {
        QFETCH(QString, place);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QFETCH(int, icon);
        QFETCH(QByteArray, fileAfter);
        QFETCH(QStringList, filesInFolder);

        QTemporaryDir dir;
        // Filled only for the full disk row. Being declared after dir, it is destroyed before it,
        // which matters because its path lies inside that temporary folder.
        std::optional<SmallFileSystem> disk;
        QString path = dir.filePath(QStringLiteral("ConfigInfo.txt"));
        if (place == QLatin1String("existing file")) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            // Far longer than the report, so a save that overwrote the start without cutting the
            // file would leave a tail of these letters and fail the comparison.
            old.write(QByteArray(10000, 'o'));
        } else if (place == QLatin1String("full disk")) {
            disk.emplace(dir.filePath(QStringLiteral("disk")).toStdString());
            // Where mounting is not permitted the row is skipped, not failed.
            if (!disk->mounted())
                QSKIP("cannot mount a small file system here (needs root)");
            path = QString::fromStdString(disk->path("ConfigInfo.txt"));
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("last week's report");
            // Closed before the disk is filled, so that the old content is written out while there
            // is still room for it.
            old.close();
            disk->fill();
        } else if (place == QLatin1String("file as folder")) {
            const QString plainFile = dir.filePath(QStringLiteral("plain"));
            QFile file(plainFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The path leads through a regular file, so it cannot be created whatever rights the
            // test runs with.
            path = plainFile + QStringLiteral("/ConfigInfo.txt");
        }
        FakeSaveDialog save;
        if (place != QLatin1String("cancel"))
            save.answer = path;
        ConfigurationDialog dialog(kReport);
        dialog.show();
        ModalCatcher catcher;
        namedChild<QPushButton>(dialog, "Button3")->click();
        // Lets the event loop run a little longer, so that a second box arriving late would still
        // be counted below.
        QTest::qWait(30);

        QCOMPARE(save.requests.size(), 1);
        if (text.isEmpty()) {
            QVERIFY(catcher.boxes.isEmpty());
        } else {
            QCOMPARE(catcher.boxes.size(), 1);
            QCOMPARE(catcher.boxes[0].caption, caption);
            // The path is filled in only where the text has a place for it, as QString::arg()
            // prints a warning when there is no marker.
            QCOMPARE(catcher.boxes[0].text,
                     text.contains(QLatin1String("%1")) ? text.arg(path) : text);
            QCOMPARE(int(catcher.boxes[0].icon), icon);
        }
        // Holds for every row: saving, failing and cancelling all leave the dialog open.
        QVERIFY(dialog.isVisible());
        if (!fileAfter.isEmpty())
            QCOMPARE(fileBytes(path), fileAfter);
        // QDir::Files leaves out folders and, by default, hidden files.
        if (!filesInFolder.isEmpty())
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files), filesInFolder);
    }

    void bareNamesGetTheDefaultExtension_data()
    {
        // An extension that is present stays as typed, whatever it is and in whatever case. In the
        // last row the dot belongs to the folder a.b and not to the file name, so the extension is
        // still added.
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("saved");
        QTest::newRow("bare") << "/tmp/report"
                              << "/tmp/report.TXT";
        QTest::newRow("txt") << "/tmp/report.txt"
                             << "/tmp/report.txt";
        QTest::newRow("other") << "/tmp/report.log"
                               << "/tmp/report.log";
        QTest::newRow("dotted folder") << "/tmp/a.b/report"
                                       << "/tmp/a.b/report.TXT";
    }

    void bareNamesGetTheDefaultExtension()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, saved);
        // Calls the naming function directly, so these paths are only strings and no file is
        // written.
        QCOMPARE(withDefaultExtension(chosen, QStringLiteral("TXT")), saved);
    }
};

QTEST_MAIN(ConfigurationDialogTest)
#include "ConfigurationDialogTest.moc"
