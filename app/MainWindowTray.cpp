#include "app/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QMenu>
#include <QPushButton>
#include <QWindowStateChangeEvent>
#include <functional>

#include "app/AppIcon.h"
#include "platform/TerminationSignals.h"
#include "platform/Tray.h"
#include "platform/TrayClickRule.h"

namespace glyphwell {
namespace {

// Sees the main window's events before its own handler does.
const QString& noTrayHint()
{
    static const QString hint =
        QStringLiteral("This desktop has no notification area: minimising keeps the taskbar entry");
    return hint;
}

} // namespace

void MainWindow::connectTrayCommands()
{
    // The icon exists from the window's creation on, but only shows when the option is on.
    trayIcon = createTray(this);
    trayIcon->setObjectName(QStringLiteral("TrayIcon"));
    trayIcon->setIcon(applicationIcon());

    trayMenu = new QMenu(this);
    trayMenu->setObjectName(QStringLiteral("TrayMenu"));
    trayShowAction = trayMenu->addAction(QStringLiteral("&Show Glyphwell"));
    trayShowAction->setObjectName(QStringLiteral("mnuShowItsTime"));
    trayExitAction = trayMenu->addAction(QStringLiteral("E&xit"));
    trayExitAction->setObjectName(QStringLiteral("MenuItem1"));
    wire(trayShowAction, &MainWindow::showFromTray);
    wire(trayExitAction, &MainWindow::exitProgram);
    trayIcon->setContextMenu(trayMenu);

    trayClicks = std::make_shared<TrayClickRule>(
        makeEventLoopClickTimer(), [this] { guarded(&MainWindow::trayClicked); },
        [this] { guarded(&MainWindow::trayDoubleClicked); });
    connect(trayIcon, &Tray::activated, this, [this](TrayActivation activation) {
        switch (activation) {
        case TrayActivation::LeftPress:
            trayClicks->buttonPressed(TrayButton::Left);
            break;
        case TrayActivation::MiddlePress:
            trayClicks->buttonPressed(TrayButton::Middle);
            break;
        case TrayActivation::DoubleClick:
            trayClicks->doubleClicked();
            break;
        case TrayActivation::ContextMenu:
            break; // the desktop opens trayMenu itself
        }
    });

    connect(minimizeToTrayCheckBox, &QCheckBox::clicked, this,
            [this] { guarded(&MainWindow::minimizeToTrayChanged); });
    connect(minimizeButton, &QPushButton::clicked, this,
            [this] { guarded(&MainWindow::minimizeProgram); });
    minimizeToTrayCheckBox->setEnabled(true);
    minimizeButton->setEnabled(true);
    minimizeToTrayCheckBox->setToolTip(trayIcon->isAvailable() ? QString() : noTrayHint());
    connect(trayIcon, &Tray::availabilityChanged, this,
            [this] { guarded(&MainWindow::trayAvailabilityChanged); });

    // The end of the desktop session and a termination signal close the window as Exit does,
    // so the placement and the settings are saved and the icon leaves the tray.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { closeForShutdown(); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { closeForShutdown(); });
    if (TerminationSignals* termination = TerminationSignals::installedInstance())
        connect(termination, &TerminationSignals::terminationRequested, this,
                [this] { closeForShutdown(); });
}

bool MainWindow::trayIconActive() const
{
    return trayIcon && trayIcon->isAvailable() && trayIcon->isVisible();
}

void MainWindow::watchWindowEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange)
        windowStateChanged(static_cast<QWindowStateChangeEvent*>(event)->oldState());
    else if (event->type() == QEvent::Close)
        windowClosed = true; // the window's close handler never refuses
    else if (event->type() == QEvent::Show)
        windowClosed = false;
    watchActivation(event);
}

void MainWindow::minimizeToTrayChanged()
{
    const bool on = minimizeToTrayCheckBox->isChecked();
    // Without a notification area nothing could bring a hidden window back, so the option is
    // kept (it works on the next desktop that has one) but acts as if it were off.
    const bool available = trayIcon->isAvailable();
    trayIcon->setVisible(on && available);
    minimizeToTrayCheckBox->setToolTip(available ? QString() : noTrayHint());
    rememberedSettings().MinimizeToTray = on;
    saveSettings();
}

// A panel started after the program, or one that went away (it crashed, the user removed it).
void MainWindow::trayAvailabilityChanged()
{
    const bool available = trayIcon->isAvailable();
    minimizeToTrayCheckBox->setToolTip(available ? QString() : noTrayHint());
    trayIcon->setVisible(minimizeToTrayCheckBox->isChecked() && available);
    if (available || !hiddenToTray)
        return;
    // Nothing would bring the hidden window back: it comes back as a minimised window, with
    // its taskbar entry.
    hiddenToTray = false;
    showMinimized();
}

void MainWindow::minimizeProgram()
{
    minimizeApplication();
}

void MainWindow::trayClicked()
{
    restoreApplication();
}

void MainWindow::trayDoubleClicked()
{
    restoreApplication();
}

void MainWindow::showFromTray()
{
    restoreApplication();
}

bool MainWindow::isApplicationMinimized() const
{
    return hiddenToTray || isMinimized();
}

void MainWindow::minimizeApplication()
{
    if (isApplicationMinimized())
        return;
    // The tray's hook runs from the state change, the same way as for the caption's button.
    showMinimized();
}

void MainWindow::restoreApplication()
{
    if (!isApplicationMinimized())
        return;
    const Qt::WindowStates restored = windowState() & ~Qt::WindowMinimized;
    if (hiddenToTray) {
        // The withdrawn native window keeps the minimised state the window manager knew it
        // in, and some managers turn it back into an icon as soon as it is mapped again.
        // A fresh native window comes up in the state asked for.
        setWindowState(restored);
        destroy(); // the next show creates the native window afresh
        hiddenToTray = false;
    }
    setWindowState(restored);
    show();
    raise();
    activateWindow();
    if (focusBeforeMinimize && isAncestorOf(focusBeforeMinimize))
        focusBeforeMinimize->setFocus(Qt::OtherFocusReason);
}

void MainWindow::windowStateChanged(Qt::WindowStates oldState)
{
    if (hiddenToTray)
        return; // withdrawn: what the window manager reports now is no minimise or restore
    const bool wasMinimized = oldState.testFlag(Qt::WindowMinimized);
    const bool minimized = isMinimized();
    if (minimized && !wasMinimized) {
        focusBeforeMinimize = focusWidget();
        // Withdrawing the window in the middle of its own minimise confuses window managers;
        // it waits until the minimise has been handled.
        if (trayIconActive())
            QMetaObject::invokeMethod(
                this, [this] { hideTaskbarEntry(); }, Qt::QueuedConnection);
    } else if (!minimized && wasMinimized) {
        // Restored from its taskbar entry or by restoreApplication.
        if (trayIconActive())
            QMetaObject::invokeMethod(
                this, [this] { showTaskbarEntry(); }, Qt::QueuedConnection);
    }
}

void MainWindow::hideTaskbarEntry()
{
    // A restore may have come in between; and without an icon the window could not come back.
    // A window manager that minimised an open modal dialog took this window down with it; the
    // dialog brings both back at once, so the window does not go to the tray.
    if (!isMinimized() || !trayIconActive() || QApplication::activeModalWidget())
        return;
    hiddenToTray = true;
    hide();
}

void MainWindow::showTaskbarEntry()
{
    if (isApplicationMinimized())
        return;
    if (!isVisible())
        show();
    raise();
    activateWindow();
}

void MainWindow::closeForShutdown()
{
    // A box left open would keep the program waiting for an answer nobody gives.
    for (int i = 0; i < 16 && QApplication::activeModalWidget(); ++i)
        QApplication::activeModalWidget()->close();
    if (!windowClosed && (isVisible() || hiddenToTray)) {
        closingForShutdown = true;
        close();
    }
    trayIcon->setVisible(false);
}

} // namespace glyphwell
