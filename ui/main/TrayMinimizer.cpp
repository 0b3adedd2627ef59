#include "ui/main/TrayMinimizer.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QWidget>
#include <utility>

#include "core/window/TrayClickRule.h"
#include "ui/desktop/Tray.h"
#include "ui/kit/AppIcon.h"
#include "ui/kit/Shell.h"

namespace glyphwell {

TrayMinimizer::TrayMinimizer(QWidget& window, std::function<void()> dropNativeWindow)
    : QObject(&window), window(window), dropNativeWindow(std::move(dropNativeWindow))
{
    // The icon exists from the window's creation on, but only shows when the option is on.
    trayIcon = createTray(&window);
    trayIcon->setObjectName(QStringLiteral("TrayIcon"));
    trayIcon->setIcon(applicationIcon());

    trayMenu = new QMenu(&window);
    trayMenu->setObjectName(QStringLiteral("TrayMenu"));
    trayShowAction = trayMenu->addAction(QStringLiteral("&Show Glyphwell"));
    trayShowAction->setObjectName(QStringLiteral("mnuShowItsTime"));
    trayExitAction = trayMenu->addAction(QStringLiteral("E&xit"));
    trayExitAction->setObjectName(QStringLiteral("MenuItem1"));
    connect(trayShowAction, &QAction::triggered, this,
            [this] { runGuarded([this] { restoreWindow(); }); });
    connect(trayExitAction, &QAction::triggered, this, &TrayMinimizer::exitRequested);
    trayIcon->setContextMenu(trayMenu);

    const auto restore = [this] { runGuarded([this] { restoreWindow(); }); };
    trayClicks = std::make_unique<TrayClickRule>(makeEventLoopClickTimer(), restore, restore);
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
    connect(trayIcon, &Tray::availabilityChanged, this,
            [this] { runGuarded([this] { trayAvailabilityChanged(); }); });
}

TrayMinimizer::~TrayMinimizer() = default;

bool TrayMinimizer::isAvailable() const
{
    return trayIcon->isAvailable();
}

void TrayMinimizer::setOptionOn(bool on)
{
    optionOn = on;
    trayIcon->setVisible(on && isAvailable());
}

void TrayMinimizer::showIconIfAvailable()
{
    if (isAvailable())
        trayIcon->setVisible(true);
}

void TrayMinimizer::hideIcon()
{
    trayIcon->setVisible(false);
}

bool TrayMinimizer::iconActive() const
{
    return trayIcon->isAvailable() && trayIcon->isVisible();
}

// A panel started after the program, or one that went away (it crashed, the user removed it).
void TrayMinimizer::trayAvailabilityChanged()
{
    const bool available = isAvailable();
    Q_EMIT availabilityChanged(available);
    trayIcon->setVisible(optionOn && available);
    if (available || !hiddenToTray)
        return;
    // Nothing would bring the hidden window back: it comes back as a minimised window, with
    // its taskbar entry.
    hiddenToTray = false;
    window.showMinimized();
}

bool TrayMinimizer::isWindowMinimized() const
{
    return hiddenToTray || window.isMinimized();
}

void TrayMinimizer::minimizeWindow()
{
    if (isWindowMinimized())
        return;
    // The tray's hook runs from the state change, the same way as for the caption's button.
    window.showMinimized();
}

void TrayMinimizer::restoreWindow()
{
    if (!isWindowMinimized())
        return;
    const Qt::WindowStates restored = window.windowState() & ~Qt::WindowMinimized;
    if (hiddenToTray) {
        // The withdrawn native window keeps the minimised state the window manager knew it
        // in, and some managers turn it back into an icon as soon as it is mapped again.
        // A fresh native window comes up in the state asked for.
        window.setWindowState(restored);
        dropNativeWindow(); // the next show creates the native window afresh
        hiddenToTray = false;
        if (placeBeforeTray.isValid() && !(restored & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            window.setGeometry(placeBeforeTray);
    }
    window.setWindowState(restored);
    window.show();
    window.raise();
    window.activateWindow();
    if (focusBeforeMinimize && window.isAncestorOf(focusBeforeMinimize))
        focusBeforeMinimize->setFocus(Qt::OtherFocusReason);
}

void TrayMinimizer::windowStateChanged(Qt::WindowStates oldState)
{
    if (hiddenToTray)
        return; // withdrawn: what the window manager reports now is no minimise or restore
    const bool wasMinimized = oldState.testFlag(Qt::WindowMinimized);
    const bool minimized = window.isMinimized();
    if (minimized && !wasMinimized) {
        focusBeforeMinimize = window.focusWidget();
        // Withdrawing the window in the middle of its own minimise confuses window managers;
        // it waits until the minimise has been handled.
        if (iconActive())
            QMetaObject::invokeMethod(
                this, [this] { hideTaskbarEntry(); }, Qt::QueuedConnection);
    } else if (!minimized && wasMinimized) {
        // Restored from its taskbar entry or by restoreWindow.
        if (iconActive())
            QMetaObject::invokeMethod(
                this, [this] { showTaskbarEntry(); }, Qt::QueuedConnection);
    }
}

void TrayMinimizer::hideTaskbarEntry()
{
    // A restore may have come in between; and without an icon the window could not come back.
    // A window manager that minimised an open modal dialog took this window down with it; the
    // dialog brings both back at once, so the window does not go to the tray.
    if (!window.isMinimized() || !iconActive() || QApplication::activeModalWidget())
        return;
    hiddenToTray = true;
    placeBeforeTray = window.geometry();
    window.hide();
}

void TrayMinimizer::showTaskbarEntry()
{
    if (isWindowMinimized())
        return;
    if (!window.isVisible())
        window.show();
    window.raise();
    window.activateWindow();
}

} // namespace glyphwell
