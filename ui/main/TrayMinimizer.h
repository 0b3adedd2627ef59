#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QWidget;

namespace glyphwell {

class Tray;
class TrayClickRule;

// Minimising a window to the notification area and bringing it back. While the option is
// on and the desktop has a notification area, the icon shows, and a minimised window gives
// up its taskbar entry; a click on the icon or its menu's "Show" restores it with the focus
// it had. Without a notification area the option is kept but acts as if it were off.
class TrayMinimizer : public QObject
{
    Q_OBJECT

public:
    // dropNativeWindow lets the window's native window go, so that the next show makes a
    // fresh one (QWidget keeps that step to the window itself).
    TrayMinimizer(QWidget& window, std::function<void()> dropNativeWindow);
    ~TrayMinimizer() override;

    bool isAvailable() const;
    // Turns the option on or off; the icon shows only while the desktop has a place for it.
    void setOptionOn(bool on);
    // The icon shows now, before the option is applied: a window started minimised must
    // have somewhere to go at once.
    void showIconIfAvailable();
    void hideIcon();

    bool isWindowMinimized() const; // to the tray or to the taskbar
    bool isHiddenInTray() const { return hiddenToTray_; }
    void minimizeWindow();
    void restoreWindow();

    // The window's state changes, seen before the window handles them.
    void windowStateChanged(Qt::WindowStates oldState);

Q_SIGNALS:
    void exitRequested();
    // The desktop's notification area came or went.
    void availabilityChanged(bool available);

private:
    bool iconActive() const;
    void hideTaskbarEntry();
    void showTaskbarEntry();
    void trayAvailabilityChanged();

    QWidget& window_;
    std::function<void()> dropNativeWindow_;
    Tray* trayIcon_ = nullptr;
    QMenu* trayMenu_ = nullptr;
    QAction* trayShowAction_ = nullptr;
    QAction* trayExitAction_ = nullptr;
    std::unique_ptr<TrayClickRule> trayClicks_;
    bool optionOn_ = false;
    bool hiddenToTray_ = false; // minimised with the taskbar entry taken away
    // Where the window was when it went to the tray. Withdrawing it hands the window back to
    // the root at its frame's corner, and the toolkit may or may not have heard of that by
    // the time the window comes back; the window comes back here in either case.
    QRect placeBeforeTray_;
    QPointer<QWidget> focusBeforeMinimize_;
};

} // namespace glyphwell
