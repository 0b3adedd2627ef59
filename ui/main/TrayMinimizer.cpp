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
    : QObject(&window), window_(window), dropNativeWindow_(std::move(dropNativeWindow))
{
    // The icon exists from the window's creation on, but only shows when the option is on.
    trayIcon_ = createTray(&window);
    trayIcon_->setObjectName(QStringLiteral("TrayIcon"));
    trayIcon_->setIcon(applicationIcon());

    trayMenu_ = new QMenu(&window);
    trayMenu_->setObjectName(QStringLiteral("TrayMenu"));
    trayShowAction_ = trayMenu_->addAction(QStringLiteral("&Show Glyphwell"));
    trayShowAction_->setObjectName(QStringLiteral("mnuShowItsTime"));
    trayExitAction_ = trayMenu_->addAction(QStringLiteral("E&xit"));
    trayExitAction_->setObjectName(QStringLiteral("MenuItem1"));
    connect(trayShowAction_, &QAction::triggered, this,
            [this] { runGuarded([this] { restoreWindow(); }); });
    connect(trayExitAction_, &QAction::triggered, this, &TrayMinimizer::exitRequested);
    trayIcon_->setContextMenu(trayMenu_);

    const auto restore = [this] { runGuarded([this] { restoreWindow(); }); };
    trayClicks_ = std::make_unique<TrayClickRule>(makeEventLoopClickTimer(), restore, restore);
    connect(trayIcon_, &Tray::activated, this, [this](TrayActivation activation) {
        switch (activation) {
        case TrayActivation::LeftPress:
            trayClicks_->buttonPressed(TrayButton::Left);
            break;
        case TrayActivation::MiddlePress:
            trayClicks_->buttonPressed(TrayButton::Middle);
            break;
        case TrayActivation::DoubleClick:
            trayClicks_->doubleClicked();
            break;
        case TrayActivation::ContextMenu:
            break; // the desktop opens trayMenu itself
        }
    });
    connect(trayIcon_, &Tray::availabilityChanged, this,
            [this] { runGuarded([this] { trayAvailabilityChanged(); }); });
}

TrayMinimizer::~TrayMinimizer() = default;

bool TrayMinimizer::isAvailable() const
{
    return trayIcon_->isAvailable();
}

void TrayMinimizer::setOptionOn(bool on)
{
    optionOn_ = on;
    trayIcon_->setVisible(on && isAvailable());
}

void TrayMinimizer::showIconIfAvailable()
{
    if (isAvailable())
        trayIcon_->setVisible(true);
}

void TrayMinimizer::hideIcon()
{
    trayIcon_->setVisible(false);
}

bool TrayMinimizer::iconActive() const
{
    return trayIcon_->isAvailable() && trayIcon_->isVisible();
}

// A panel started after the program, or one that went away (it crashed, the user removed it).
void TrayMinimizer::trayAvailabilityChanged()
{
    const bool available = isAvailable();
    Q_EMIT availabilityChanged(available);
    trayIcon_->setVisible(optionOn_ && available);
    if (available || !hiddenToTray_)
        return;
    // Nothing would bring the hidden window back: it comes back as a minimised window, with
    // its taskbar entry.
    hiddenToTray_ = false;
    window_.showMinimized();
}

bool TrayMinimizer::isWindowMinimized() const
{
    return hiddenToTray_ || window_.isMinimized();
}

void TrayMinimizer::minimizeWindow()
{
    if (isWindowMinimized())
        return;
    // The tray's hook runs from the state change, the same way as for the caption's button.
    window_.showMinimized();
}

void TrayMinimizer::restoreWindow()
{
    if (!isWindowMinimized())
        return;
    const Qt::WindowStates restored = window_.windowState() & ~Qt::WindowMinimized;
    if (hiddenToTray_) {
        // The withdrawn native window keeps the minimised state the window manager knew it
        // in, and some managers turn it back into an icon as soon as it is mapped again.
        // A fresh native window comes up in the state asked for.
        window_.setWindowState(restored);
        dropNativeWindow_(); // the next show creates the native window afresh
        hiddenToTray_ = false;
        if (placeBeforeTray_.isValid() &&
            !(restored & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            window_.setGeometry(placeBeforeTray_);
    }
    window_.setWindowState(restored);
    window_.show();
    window_.raise();
    window_.activateWindow();
    if (focusBeforeMinimize_ && window_.isAncestorOf(focusBeforeMinimize_))
        focusBeforeMinimize_->setFocus(Qt::OtherFocusReason);
}

void TrayMinimizer::windowStateChanged(Qt::WindowStates oldState)
{
    if (hiddenToTray_)
        return; // withdrawn: what the window manager reports now is no minimise or restore
    const bool wasMinimized = oldState.testFlag(Qt::WindowMinimized);
    const bool minimized = window_.isMinimized();
    if (minimized && !wasMinimized) {
        focusBeforeMinimize_ = window_.focusWidget();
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
    if (!window_.isMinimized() || !iconActive() || QApplication::activeModalWidget())
        return;
    hiddenToTray_ = true;
    placeBeforeTray_ = window_.geometry();
    window_.hide();
}

void TrayMinimizer::showTaskbarEntry()
{
    if (isWindowMinimized())
        return;
    if (!window_.isVisible())
        window_.show();
    window_.raise();
    window_.activateWindow();
}

} // namespace glyphwell
