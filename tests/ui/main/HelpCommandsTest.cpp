/*
 * Triggers the help, web and configuration commands of a main window and checks what the reader is
 * shown. Help appears in one window reached through HelpWindow::instance(), which is shared state,
 * so cleanup() closes it after each test. The help file path is shared as well: a test that points
 * it elsewhere sets it back with locateHelpFile() at its end. One test instead reads the help
 * source and the manual page from the source tree and looks for the window's captions in both.
 */
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include "BuildConfig.h"
#include "core/report/HelpFile.h"
#include "core/system/ShellOpen.h"
#include "tests/ModalCatcher.h"
#include "tests/Widgets.h"
#include "ui/dialogs/AboutBox.h"
#include "ui/dialogs/ConfigurationDialog.h"
#include "ui/dialogs/HelpWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/widgets/SymbolListBox.h"

using namespace glyphwell;

namespace {

using FakeShell = RecordingShellOpener;

// Does nothing when no help window exists. Closing leaves the deletion as a posted event, which is
// delivered here by hand; otherwise instance() could still return the old window when the next
// test starts.
void closeHelpWindow()
{
    if (HelpWindow* window = HelpWindow::instance()) {
        window->close(); // deletes itself
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Without a help window this gives an empty string, so a text check fails with a message instead
// of crashing on a null pointer.
QString helpText()
{
    HelpWindow* window = HelpWindow::instance();
    return window ? window->helpText->toPlainText() : QString();
}

bool helpShown()
{
    return HelpWindow::instance() && HelpWindow::instance()->isVisible();
}

// The path is relative to the source tree, so the working directory of the run doesn't matter. A
// file that can't be opened gives an empty string, which the caller has to check for.
QString sourceFile(const char* path)
{
    QFile file(QStringLiteral(GLYPHWELL_SOURCE_DIR "/") + QLatin1String(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Line breaks count as space too: a caption wrapped in the source as "Copy as", a new line and
// "Text" becomes "Copy as Text" and is found by contains().
QString withPlainSpaces(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

// The help's contents topic as a reader sees it: no tags, one space between words.
QString helpContentsText()
{
    // A topic that isn't in the file becomes an empty string, which the test's isEmpty() check
    // reports.
    QString html = helpTopicHtml(sourceFile("data/help/glyphwell-help.html"), kHelpContents)
                       .value_or(QString());
    // Tags go while a ">" in the text is still written as an entity; decoded earlier, one inside
    // an attribute would end the tag's match too soon.
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    html.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    // The ampersand is decoded last, so "&amp;gt;" ends as the text "&gt;" and isn't decoded a
    // second time to ">".
    html.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return withPlainSpaces(html);
}

// The manual page's text without its font changes and escapes.
QString manualPageText()
{
    QString roff = sourceFile("data/man/glyphwell.1");
    // Turns "\fBExit\fR" into "Exit". The pattern knows the one-letter fonts B, I, R and P.
    roff.remove(QRegularExpression(QStringLiteral("\\\\f[BIRP]")));
    roff.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    // Quotes group the words of a macro's argument in roff and aren't part of the printed text.
    roff.remove(QLatin1Char('"'));
    return withPlainSpaces(roff);
}

// The captions of every command of the window: its menus' items and submenus (not the items
// the submenus fill as they open), its buttons and check boxes with words on them.
QStringList commandCaptions(const MainWindow& form)
{
    QStringList captions;
    // A std::function rather than auto, because the lambda calls itself for submenus.
    std::function<void(const QMenu*)> walk = [&](const QMenu* menu) {
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            // Taken before the submenu test below, so "As Code", "Recent" and "Favourites" are
            // themselves captions to be documented, though their items are not.
            captions << action->text();
            // Titles are compared as they stand, before the "&" marks are stripped at the end: a
            // mnemonic in one of these three would let the walk into that submenu.
            if (action->menu() && action->menu()->title() != QLatin1String("As Code") &&
                action->menu()->title() != QLatin1String("Recent") &&
                action->menu()->title() != QLatin1String("Favourites"))
                walk(action->menu());
        }
    };
    // The titles on the menu bar itself aren't collected. Each entry there must have a menu, since
    // walk() uses the pointer unchecked.
    for (const QAction* action : form.menuBar()->actions())
        walk(action->menu());
    // The search goes through nested panels too. A button without words adds an empty caption,
    // which contains() finds in any text, so it can't fail the test.
    for (const QPushButton* button : form.findChildren<QPushButton*>())
        captions << button->text();
    for (const QCheckBox* box : form.findChildren<QCheckBox*>())
        captions << box->text();
    // "Copy as &Text" becomes "Copy as Text", the way running text writes it.
    for (QString& caption : captions)
        caption.remove(QLatin1Char('&'));
    return captions;
}

} // namespace

class HelpCommandsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each data row as well, and also when a check failed halfway. A window left open
    // would make helpShown() true in f1InADialogDoesNothing().
    void cleanup() { closeHelpWindow(); }

    void theHelpAndTheManualPageNameEveryCommand()
    {
        MainWindow form;
        const QStringList captions = commandCaptions(form);
        // One caption from a menu and one from a button show that both searches found something;
        // with an empty list the loop below would pass without checking anything.
        QVERIFY(captions.contains(QStringLiteral("Find Symbol...")));
        QVERIFY(captions.contains(QStringLiteral("Copy as Text")));
        const QString contents = helpContentsText();
        const QString manual = manualPageText();
        QVERIFY(!contents.isEmpty() && !manual.isEmpty());
        for (const QString& caption : captions) {
            QVERIFY2(contents.contains(caption), qPrintable(caption + QStringLiteral(": help")));
            QVERIFY2(manual.contains(caption),
                     qPrintable(caption + QStringLiteral(": glyphwell(1)")));
        }
    }

    // The action column is the object name of the menu item, the context is the topic number the
    // help window must report, and the heading is how its text must begin.
    void menuShowsItsTopic_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("heading");
        QTest::newRow("Contents") << "Contents1" << 1 << "Glyphwell Help: Contents";
        QTest::newRow("Technical Support") << "TechnicalSupport1" << 1012 << "Technical Support";
        QTest::newRow("FAQ") << "ConfigurationInformation2" << 911
                             << "Frequently Asked Questions (FAQ)";
    }

    void menuShowsItsTopic()
    {
        QFETCH(QString, action);
        QFETCH(int, context);
        QFETCH(QString, heading);
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QAction* item = form.findChild<QAction*>(action);
        // trigger() does nothing on a disabled action, so this is checked first to tell a disabled
        // item from a broken command.
        QVERIFY(item && item->isEnabled());
        item->trigger();
        QVERIFY(helpShown());
        QCOMPARE(HelpWindow::instance()->objectName(), QStringLiteral("HelpWindow"));
        QCOMPARE(HelpWindow::instance()->shownContext(), context);
        QCOMPARE(HelpWindow::instance()->helpFile(), helpFilePath());
        QVERIFY(QFileInfo(helpFilePath()).isFile());
        QVERIFY(helpText().startsWith(heading));
        QVERIFY(form.isVisible());
    }

    void linksMoveBetweenTopicsAndOutToTheBrowser()
    {
        FakeShell shell;
        MainWindow form;
        namedChild<QAction>(form, "Contents1")->trigger();
        QTextBrowser* browser = HelpWindow::instance()->helpText;
        // Emitting the browser's own signal stands for a click, with no need to find the link's
        // place on the screen. The number after "context-" is the topic to show.
        Q_EMIT browser->anchorClicked(QUrl(QStringLiteral("#context-911")));
        QCOMPARE(HelpWindow::instance()->shownContext(), 911);
        Q_EMIT browser->anchorClicked(QUrl(QStringLiteral("https://example.org/fonts")));
        QCOMPARE(shell.opened, QStringList{QStringLiteral("https://example.org/fonts")});
        // A link that leaves the help must not change the topic: it is still the 911 of the step
        // before.
        QCOMPARE(HelpWindow::instance()->shownContext(), 911);
    }

    void missingFileIsReportedInTheHelpWindow()
    {
        MainWindow form;
        form.show();
        const QString missing = QStringLiteral("/nonexistent/glyphwell-help.html");
        // Set before the command is triggered, as the path is what the help window will try to
        // read.
        setHelpFilePath(missing);
        ModalCatcher catcher;
        namedChild<QAction>(form, "Contents1")->trigger();
        // Gives a message box opened from the event loop time to appear, so that the empty list
        // below means something.
        QTest::qWait(20);
        QVERIFY(catcher.windowNames.isEmpty()); // no box: the help window says it
        QVERIFY(helpShown());
        // Context 0 stands for "no topic shown", here and for a missing topic.
        QCOMPARE(HelpWindow::instance()->shownContext(), 0);
        QVERIFY(helpText().contains(QStringLiteral("cannot be found")));
        QVERIFY(helpText().contains(missing));
        QVERIFY(form.isVisible());
        // The path outlives this test, so it is put back for the tests that follow.
        setHelpFilePath(locateHelpFile());
    }

    void missingTopicIsReportedInTheHelpWindow()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("glyphwell-help.html"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A valid help file with topic 1 alone, so asking for 911 fails on the topic and not on
        // the file.
        file.write("<html><body><section id=\"context-1\"><h1>Only contents</h1></section>"
                   "</body></html>");
        // Closing writes out the buffered text before the help window reads the file.
        file.close();
        MainWindow form;
        setHelpFilePath(path);
        namedChild<QAction>(form, "ConfigurationInformation2")->trigger();
        QVERIFY(helpShown());
        QCOMPARE(HelpWindow::instance()->shownContext(), 0);
        QVERIFY(helpText().contains(QStringLiteral("no topic for help context 911")));
        namedChild<QAction>(form, "Contents1")
            ->trigger(); // the same window, now with the topic it has
        QCOMPARE(HelpWindow::instance()->shownContext(), 1);
        QVERIFY(helpText().startsWith(QStringLiteral("Only contents")));
        setHelpFilePath(locateHelpFile());
    }

    void f1InTheMainWindowShowsTheContents()
    {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The key goes to the grid, so the command has to work from a child that has the focus.
        form.symbolList()->setFocus();
        QTest::keyClick(form.symbolList(), Qt::Key_F1);
        QVERIFY(helpShown());
        QCOMPARE(HelpWindow::instance()->shownContext(), 1);
    }

    void f1InADialogDoesNothing_data()
    {
        QTest::addColumn<bool>("about");
        QTest::newRow("configuration report") << false;
        QTest::newRow("about box") << true;
    }

    // The two rows press F1 in different kinds of focused widget: a text box in the report, a
    // button in the about box.
    void f1InADialogDoesNothing()
    {
        QFETCH(bool, about);
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Declared after the form, so the dialog is destroyed first and leaves its parent's list
        // of children. The other way round, the form would delete it and this pointer would delete
        // it again.
        std::unique_ptr<QDialog> dialog;
        QWidget* focus = nullptr;
        if (about) {
            auto* box = new AboutBox(&form);
            focus = namedChild<QPushButton>(*box, "OKButton");
            dialog.reset(box);
        } else {
            auto* report = new ConfigurationDialog({QStringLiteral("[Product]")}, &form);
            focus = namedChild<QPlainTextEdit>(*report, "Memo1");
            dialog.reset(report);
        }
        // open() returns at once, where exec() would block the test before it could press the key.
        dialog->open();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QTest::keyClick(focus, Qt::Key_F1);
        QTest::qWait(20);
        QVERIFY(!helpShown());
        QVERIFY(dialog->isVisible());
        dialog->done(QDialog::Accepted);
    }

    // Starts from topic 911 because F1 in the main window leads to topic 1: a jump to the contents
    // would show as a changed number.
    void f1InTheHelpWindowLeavesItsTopic()
    {
        MainWindow form;
        form.show();
        namedChild<QAction>(form, "ConfigurationInformation2")->trigger();
        HelpWindow* help = HelpWindow::instance();
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTest::keyClick(help->helpText, Qt::Key_F1);
        QCOMPARE(help->shownContext(), 911);
    }

    void webCommandOpensTheWebPageSilently()
    {
        FakeShell shell;
        MainWindow form;
        ModalCatcher catcher;
        QVERIFY(namedChild<QAction>(form, "GotoTarnwickSoftwareWebPage1")->isEnabled());
        namedChild<QAction>(form, "GotoTarnwickSoftwareWebPage1")->trigger();
        QTest::qWait(20);
        QCOMPARE(shell.opened, QStringList{QStringLiteral(GLYPHWELL_WEBPAGE_URL)});
        QVERIFY(catcher.windowNames.isEmpty());
    }

    void configurationCommandShowsThisMachinesReport()
    {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QStringList lines;
        // Copies the lines while the dialog exists and then closes it with Button2. Once trigger()
        // has returned the dialog is gone, as the last check of this test confirms.
        ModalCatcher catcher([&](QWidget* window) {
            auto* dialog = qobject_cast<ConfigurationDialog*>(window);
            if (!dialog)
                return;
            lines = dialog->currentLines();
            namedChild<QPushButton>(*dialog, "Button2")->click();
        });
        namedChild<QAction>(form, "ConfigurationInformation1")->trigger();
        QCOMPARE(catcher.windowNames, QStringList{QStringLiteral("ConfigurationInfo")});
        // Guards the indexes below: lines[8] needs at least nine lines.
        QVERIFY(lines.size() > 8);
        QCOMPARE(lines.mid(1, 6), (QStringList{QString(), QStringLiteral("[Product]"),
                                               QStringLiteral("Program:     \tGlyphwell"),
                                               QStringLiteral("Version:     \t2.23"), QString(),
                                               QStringLiteral("[Environment]")}));
        QVERIFY(lines[7].startsWith(QStringLiteral("System:      \t")));
        QVERIFY(lines[8].startsWith(QStringLiteral("CPU:         \tProcessor:  ")));
        QCOMPARE(lines.last(), QString());
        QVERIFY(!form.findChild<ConfigurationDialog*>());
    }
};

QTEST_MAIN(HelpCommandsTest)
#include "HelpCommandsTest.moc"
