#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <csignal>
#include <cstdio>

#include "core/settings/SettingsLocation.h"
#include "core/system/TerminationSignals.h"
#include "tests/FakeTrays.h"
#include "tests/TestFiles.h"
#include "tests/Widgets.h"
#include "ui/desktop/Tray.h"
#include "ui/dialogs/AboutBox.h"
#include "ui/kit/AppIcon.h"
#include "ui/kit/Shell.h"
#include "ui/main/MainWindow.h"
#include "ui/widgets/SymbolListBox.h"

using namespace glyphwell;

namespace {

QImage pixels(const QIcon& icon)
{
    return icon.pixmap(32, 32).toImage();
}

// Counts the close requests that reach the window.
struct CloseWatcher : QObject
{
    int closes = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            ++closes;
        return false;
    }
};

} // namespace

class TrayTest : public QObject
{
    Q_OBJECT

    FakeTrays trays;

    // Shown, activated and with the option as asked.
    static bool showWithOption(MainWindow& form, bool option)
    {
        form.show();
        if (!QTest::qWaitForWindowActive(&form))
            return false;
        if (option)
            QTest::mouseClick(namedChild<QCheckBox>(form, "MinTray"), Qt::LeftButton);
        return namedChild<QCheckBox>(form, "MinTray")->isChecked() == option;
    }

    static void putInTray(MainWindow& form)
    {
        form.minimizeProgram();
        QTRY_VERIFY(!form.isVisible());
    }

private Q_SLOTS:
    // Each test starts as on a first run, without a settings file.
    void init()
    {
        trays.available = true;
        std::remove(SettingsLocation::path().c_str());
    }

    void trayHasTheApplicationIconAndItsMenu()
    {
        MainWindow form;
        FakeTray* tray = FakeTrays::of(form);
        QVERIFY(tray);
        QVERIFY(!tray->isVisible());
        QCOMPARE(pixels(tray->icon()), pixels(applicationIcon()));
        auto* menu = form.findChild<QMenu*>(QStringLiteral("TrayMenu"));
        QCOMPARE(tray->contextMenu(), menu);
        QStringList items;
        for (QAction* action : menu->actions()) {
            QVERIFY(action->isEnabled());
            items << action->objectName() + QLatin1Char('=') + action->text();
        }
        QCOMPARE(items, QStringList({"mnuShowItsTime=&Show Glyphwell", "MenuItem1=E&xit"}));
        QCOMPARE(namedChild<QCheckBox>(form, "MinTray")->toolTip(), QString());
    }

    void optionAddsAndRemovesTheIconAtOnce()
    {
        QPointer<FakeTray> tray;
        {
            MainWindow form;
            QVERIFY(showWithOption(form, false));
            tray = FakeTrays::of(form);
            QTest::mouseClick(namedChild<QCheckBox>(form, "MinTray"), Qt::LeftButton);
            QVERIFY(tray->isVisible());
            QVERIFY(form.isVisible()); // the icon is there while the window is shown too
            QTest::mouseClick(namedChild<QCheckBox>(form, "MinTray"), Qt::LeftButton);
            QVERIFY(!tray->isVisible());
            QTest::mouseClick(namedChild<QCheckBox>(form, "MinTray"), Qt::LeftButton);
            QVERIFY(tray->isVisible());
        }
        QVERIFY(tray.isNull()); // the icon goes with the window
    }

    void minimiseFollowsTheStateTable_data()
    {
        QTest::addColumn<bool>("option");
        QTest::addColumn<bool>("fromCaption");
        QTest::newRow("button, option off") << false << false;
        QTest::newRow("button, option on") << true << false;
        QTest::newRow("caption, option off") << false << true;
        QTest::newRow("caption, option on") << true << true;
    }

    void minimiseFollowsTheStateTable()
    {
        QFETCH(bool, option);
        QFETCH(bool, fromCaption);
        MainWindow form;
        QVERIFY(showWithOption(form, option));
        if (fromCaption)
            form.setWindowState(Qt::WindowMinimized); // what the window manager reports
        else
            QTest::mouseClick(namedChild<QPushButton>(form, "Minimizebutton"), Qt::LeftButton);
        QVERIFY(form.isMinimized());
        QVERIFY(form.isVisible()); // taking the entry away waits until the minimise is over
        QCoreApplication::processEvents();
        QCOMPARE(form.isVisible(), !option);
        QVERIFY(form.isMinimized());
        QCOMPARE(FakeTrays::of(form)->isVisible(), option);

        form.minimizeProgram(); // already minimised: nothing happens
        QCoreApplication::processEvents();
        QCOMPARE(form.isVisible(), !option);
        QCOMPARE(FakeTrays::of(form)->isVisible(), option);
    }

    void restoreFromTheTray_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("left click") << "left" << false;
        QTest::newRow("middle click") << "middle" << false;
        QTest::newRow("double click") << "double" << true;
        QTest::newRow("menu") << "menu" << true;
    }

    void restoreFromTheTray()
    {
        QFETCH(QString, how);
        QFETCH(bool, atOnce);
        MainWindow form;
        QVERIFY(showWithOption(form, true));
        form.symbolList()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), form.symbolList());
        putInTray(form);

        FakeTray* tray = FakeTrays::of(form);
        if (how == QLatin1String("left")) {
            tray->activate(TrayActivation::LeftPress);
        } else if (how == QLatin1String("middle")) {
            tray->activate(TrayActivation::MiddlePress);
        } else if (how == QLatin1String("double")) {
            tray->activate(TrayActivation::LeftPress);
            tray->activate(TrayActivation::DoubleClick);
        } else {
            form.findChild<QAction*>(QStringLiteral("mnuShowItsTime"))->trigger();
        }
        if (atOnce) {
            QVERIFY(form.isVisible());
        } else {
            QCoreApplication::processEvents(); // a single click waits for a possible second one
            QVERIFY(!form.isVisible());
        }
        QTRY_VERIFY(form.isVisible());
        QVERIFY(!form.isMinimized());
        QVERIFY(tray->isVisible());
        // The headless platform never takes the activation away from a hidden window, so the
        // window system's view is what tells that the window was activated.
        QTRY_COMPARE(QGuiApplication::focusWindow(), form.windowHandle());
        QCOMPARE(form.focusWidget(), form.symbolList());
    }

    void restoreKeepsAMaximisedWindowMaximised()
    {
        MainWindow form;
        QVERIFY(showWithOption(form, true));
        form.showMaximized();
        QTRY_VERIFY(form.isMaximized());
        putInTray(form);
        form.restoreFromTray();
        QVERIFY(form.isVisible());
        QVERIFY(form.isMaximized());
        QVERIFY(!form.isMinimized());
    }

    void restoreWhileShownDoesNothing()
    {
        MainWindow form;
        QVERIFY(showWithOption(form, true));
        form.showMaximized();
        QTRY_VERIFY(form.isMaximized());
        form.findChild<QAction*>(QStringLiteral("mnuShowItsTime"))->trigger();
        FakeTrays::of(form)->activate(TrayActivation::LeftPress);
        QTest::qWait(100);
        form.restoreFromTray();
        QCoreApplication::processEvents();
        QCOMPARE(form.windowState(), Qt::WindowMaximized);
        QVERIFY(form.isVisible());
    }

    void restoreFromTheTaskbarEntry()
    {
        // Option on while the entry is there: a window manager may restore it from there.
        MainWindow form;
        QVERIFY(showWithOption(form, true));
        form.setWindowState(Qt::WindowMinimized);
        form.setWindowState(Qt::WindowNoState); // restored before the deferred hiding ran
        QCoreApplication::processEvents();
        QVERIFY(form.isVisible());
        QVERIFY(!form.isMinimized());
    }

    void withoutATrayMinimisingKeepsTheTaskbarEntry()
    {
        trays.available = false;
        MainWindow form;
        QVERIFY(!namedChild<QCheckBox>(form, "MinTray")
                     ->toolTip()
                     .isEmpty()); // the box tells why it does nothing
        QVERIFY(showWithOption(form, true));
        FakeTray* tray = FakeTrays::of(form);
        QVERIFY(!tray->isVisible());
        QTest::mouseClick(namedChild<QPushButton>(form, "Minimizebutton"), Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(form.isMinimized());
        QVERIFY(form.isVisible()); // nothing could bring a hidden window back
        QVERIFY(!tray->isVisible());
    }

    // The panel starts after the program, goes away and comes back.
    void theIconFollowsTheNotificationArea()
    {
        trays.available = false;
        spill(SettingsLocation::path(), "[Remember]\nMinimizeToTray=1\n");
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTRY_VERIFY(!form.firstActivationPending());
        FakeTray* tray = FakeTrays::of(form);
        QVERIFY(namedChild<QCheckBox>(form, "MinTray")->isChecked());
        QVERIFY(!tray->isVisible());
        const QString noAreaHint = namedChild<QCheckBox>(form, "MinTray")->toolTip();
        QVERIFY(!noAreaHint.isEmpty());

        tray->setAvailable(true);
        QVERIFY(tray->isVisible());
        QCOMPARE(namedChild<QCheckBox>(form, "MinTray")->toolTip(), QString());
        tray->setAvailable(false);
        QVERIFY(!tray->isVisible());
        QCOMPARE(namedChild<QCheckBox>(form, "MinTray")->toolTip(), noAreaHint);

        // With the option off nothing shows, only the hint follows; and the area's comings
        // and goings are not the user's choices: nothing is written for them.
        QTest::mouseClick(namedChild<QCheckBox>(form, "MinTray"), Qt::LeftButton);
        const std::string saved = slurp(SettingsLocation::path());
        tray->setAvailable(true);
        QVERIFY(!tray->isVisible());
        QCOMPARE(namedChild<QCheckBox>(form, "MinTray")->toolTip(), QString());
        QCOMPARE(slurp(SettingsLocation::path()), saved);
    }

    void aHiddenWindowComesBackMinimisedWhenTheAreaGoes()
    {
        MainWindow form;
        QVERIFY(showWithOption(form, true));
        putInTray(form);
        FakeTray* tray = FakeTrays::of(form);
        tray->setAvailable(false);
        QTRY_VERIFY(form.isVisible());
        QVERIFY(form.isMinimized());
        QVERIFY(!tray->isVisible());
        // From there it is restored as any minimised window is, and minimised again it keeps
        // its taskbar entry.
        form.setWindowState(form.windowState() & ~Qt::WindowMinimized);
        QTRY_VERIFY(!form.isMinimized());
        QTest::mouseClick(namedChild<QPushButton>(form, "Minimizebutton"), Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(form.isMinimized());
        QVERIFY(form.isVisible());
    }

    // A window manager that minimises a modal dialog takes the main window down with it; with
    // the tray option on, the main window must not vanish into the tray behind the dialog,
    // which brings both back.
    void aModalDialogsMinimiseNeverPutsTheWindowInTheTray()
    {
        MainWindow form;
        QVERIFY(showWithOption(form, true));
        AboutBox about(&form);
        about.setWindowModality(Qt::ApplicationModal);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        // The main window's minimise may be handled before the dialog's.
        form.setWindowState(Qt::WindowMinimized);
        QTest::qWait(50);
        QVERIFY(form.isVisible());
        about.setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(!about.isMinimized());
        QTRY_VERIFY(!form.isMinimized());
        QCoreApplication::processEvents();
        QVERIFY(form.isVisible());
        QVERIFY(about.isVisible());
        about.accept();
    }

    void exitFromTheTrayMenuClosesTheHiddenWindow()
    {
        MainWindow form;
        CloseWatcher watcher;
        form.installEventFilter(&watcher);
        QVERIFY(showWithOption(form, true));
        putInTray(form);
        form.findChild<QAction*>(QStringLiteral("MenuItem1"))->trigger();
        QCOMPARE(watcher.closes, 1);
        QVERIFY(!form.isVisible());
    }

    void terminationClosesTheWindowAsExitDoes_data()
    {
        QTest::addColumn<bool>("inTray");
        QTest::addColumn<bool>("boxOpen");
        QTest::newRow("shown") << false << false;
        QTest::newRow("in the tray") << true << false;
        QTest::newRow("while a box is open") << false << true;
    }

    void terminationClosesTheWindowAsExitDoes()
    {
        QFETCH(bool, inTray);
        QFETCH(bool, boxOpen);
        TerminationSignals::instance();
        MainWindow form;
        CloseWatcher watcher;
        form.installEventFilter(&watcher);
        QVERIFY(showWithOption(form, true));
        if (inTray)
            putInTray(form);
        if (boxOpen) {
            QTimer::singleShot(0, [] { std::raise(SIGTERM); });
            showInformation(QStringLiteral("waiting")); // returns once the box is closed
        } else {
            std::raise(SIGTERM);
        }
        QTRY_COMPARE(watcher.closes, 1);
        QVERIFY(!form.isVisible());
        QVERIFY(!FakeTrays::of(form)->isVisible());
    }
};

QTEST_MAIN(TrayTest)
#include "TrayTest.moc"
