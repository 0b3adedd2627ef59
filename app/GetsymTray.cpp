#include "app/Getsym.h"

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

void TMainForm::connectTrayCommands()
{
    // The icon exists from the window's creation on, but only shows when the option is on.
    TrayIcon = createTray(this);
    TrayIcon->setObjectName(QStringLiteral("TrayIcon"));
    TrayIcon->setIcon(applicationIcon());

    TrayMenu = new QMenu(this);
    TrayMenu->setObjectName(QStringLiteral("TrayMenu"));
    mnuShowItsTime = TrayMenu->addAction(QStringLiteral("&Show Glyphwell"));
    mnuShowItsTime->setObjectName(QStringLiteral("mnuShowItsTime"));
    MenuItem1 = TrayMenu->addAction(QStringLiteral("E&xit"));
    MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
    wire(mnuShowItsTime, &TMainForm::mnuShowItsTimeClick);
    wire(MenuItem1, &TMainForm::Exit1Click);
    TrayIcon->setContextMenu(TrayMenu);

    TrayClicks = std::make_shared<TrayClickRule>(
        makeEventLoopClickTimer(), [this] { guarded(&TMainForm::TrayIconClick); },
        [this] { guarded(&TMainForm::TrayIconDblClick); });
    connect(TrayIcon, &Tray::activated, this, [this](TrayActivation activation) {
        switch (activation) {
        case TrayActivation::LeftPress:
            TrayClicks->buttonPressed(TrayButton::Left);
            break;
        case TrayActivation::MiddlePress:
            TrayClicks->buttonPressed(TrayButton::Middle);
            break;
        case TrayActivation::DoubleClick:
            TrayClicks->doubleClicked();
            break;
        case TrayActivation::ContextMenu:
            break; // the desktop opens TrayMenu itself
        }
    });

    connect(MinTray, &QCheckBox::clicked, this, [this] { guarded(&TMainForm::MinTrayClick); });
    connect(Minimizebutton, &QPushButton::clicked, this,
            [this] { guarded(&TMainForm::MinimizebuttonClick); });
    MinTray->setEnabled(true);
    Minimizebutton->setEnabled(true);
    MinTray->setToolTip(TrayIcon->isAvailable() ? QString() : noTrayHint());
    connect(TrayIcon, &Tray::availabilityChanged, this,
            [this] { guarded(&TMainForm::trayAvailabilityChanged); });

    // The end of the desktop session and a termination signal close the window as Exit does,
    // so the placement and the settings are saved and the icon leaves the tray.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { closeForShutdown(); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { closeForShutdown(); });
    if (TerminationSignals* termination = TerminationSignals::installedInstance())
        connect(termination, &TerminationSignals::terminationRequested, this,
                [this] { closeForShutdown(); });
}

bool TMainForm::trayIconActive() const
{
    return TrayIcon && TrayIcon->isAvailable() && TrayIcon->isVisible();
}

void TMainForm::watchWindowEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange)
        windowStateChanged(static_cast<QWindowStateChangeEvent*>(event)->oldState());
    else if (event->type() == QEvent::Close)
        WindowClosed = true; // the window's close handler never refuses
    else if (event->type() == QEvent::Show)
        WindowClosed = false;
    watchActivation(event);
}

void TMainForm::MinTrayClick()
{
    const bool on = MinTray->isChecked();
    // Without a notification area nothing could bring a hidden window back, so the option is
    // kept (it works on the next desktop that has one) but acts as if it were off.
    const bool available = TrayIcon->isAvailable();
    TrayIcon->setVisible(on && available);
    MinTray->setToolTip(available ? QString() : noTrayHint());
    rememberedSettings().MinimizeToTray = on;
    SaveRememberedSettings();
}

// A panel started after the program, or one that went away (it crashed, the user removed it).
void TMainForm::trayAvailabilityChanged()
{
    const bool available = TrayIcon->isAvailable();
    MinTray->setToolTip(available ? QString() : noTrayHint());
    TrayIcon->setVisible(MinTray->isChecked() && available);
    if (available || !HiddenToTray)
        return;
    // Nothing would bring the hidden window back: it comes back as a minimised window, with
    // its taskbar entry.
    HiddenToTray = false;
    showMinimized();
}

void TMainForm::MinimizebuttonClick()
{
    minimizeApplication();
}

void TMainForm::TrayIconClick()
{
    restoreApplication();
}

void TMainForm::TrayIconDblClick()
{
    restoreApplication();
}

void TMainForm::mnuShowItsTimeClick()
{
    restoreApplication();
}

bool TMainForm::isApplicationMinimized() const
{
    return HiddenToTray || isMinimized();
}

void TMainForm::minimizeApplication()
{
    if (isApplicationMinimized())
        return;
    // The tray's hook runs from the state change, the same way as for the caption's button.
    showMinimized();
}

void TMainForm::restoreApplication()
{
    if (!isApplicationMinimized())
        return;
    const Qt::WindowStates restored = windowState() & ~Qt::WindowMinimized;
    if (HiddenToTray) {
        // The withdrawn native window keeps the minimised state the window manager knew it
        // in, and some managers turn it back into an icon as soon as it is mapped again.
        // A fresh native window comes up in the state asked for.
        setWindowState(restored);
        destroy(); // the next show creates the native window afresh
        HiddenToTray = false;
    }
    setWindowState(restored);
    show();
    raise();
    activateWindow();
    if (FocusBeforeMinimize && isAncestorOf(FocusBeforeMinimize))
        FocusBeforeMinimize->setFocus(Qt::OtherFocusReason);
}

void TMainForm::windowStateChanged(Qt::WindowStates oldState)
{
    if (HiddenToTray)
        return; // withdrawn: what the window manager reports now is no minimise or restore
    const bool wasMinimized = oldState.testFlag(Qt::WindowMinimized);
    const bool minimized = isMinimized();
    if (minimized && !wasMinimized) {
        FocusBeforeMinimize = focusWidget();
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

void TMainForm::hideTaskbarEntry()
{
    // A restore may have come in between; and without an icon the window could not come back.
    // A window manager that minimised an open modal dialog took this window down with it; the
    // dialog brings both back at once, so the window does not go to the tray.
    if (!isMinimized() || !trayIconActive() || QApplication::activeModalWidget())
        return;
    HiddenToTray = true;
    hide();
}

void TMainForm::showTaskbarEntry()
{
    if (isApplicationMinimized())
        return;
    if (!isVisible())
        show();
    raise();
    activateWindow();
}

void TMainForm::closeForShutdown()
{
    // A box left open would keep the program waiting for an answer nobody gives.
    for (int i = 0; i < 16 && QApplication::activeModalWidget(); ++i)
        QApplication::activeModalWidget()->close();
    if (!WindowClosed && (isVisible() || HiddenToTray)) {
        ClosingForShutdown = true;
        close();
    }
    TrayIcon->setVisible(false);
}

} // namespace glyphwell
