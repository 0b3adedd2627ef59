#pragma once

#include <functional>
#include <memory>

namespace glyphwell {

// A one-shot timer on the GUI thread. The click rule runs on it so that tests can drive the
// delay by hand instead of waiting for it.
class ClickTimer
{
public:
    virtual ~ClickTimer() = default;
    // Starts (or starts again) the timer; `timeout` runs once when it runs out.
    virtual void start(int milliseconds, std::function<void()> timeout) = 0;
    virtual void stop() = 0;
};

// The event loop's timer.
std::unique_ptr<ClickTimer> makeEventLoopClickTimer();

enum class TrayButton { Left, Middle, Right };

// Tells a click on the tray icon from a double click. A left or middle press is held back for
// a fixed delay (not the desktop's double-click time, which differs between desktops); a double
// click within that delay cancels it, so one gesture never runs both handlers.
class TrayClickRule
{
public:
    static constexpr int kClickDelayMilliseconds = 400;

    TrayClickRule(std::unique_ptr<ClickTimer> timer, std::function<void()> click,
                  std::function<void()> doubleClick);

    void buttonPressed(TrayButton button);
    void doubleClicked();
    bool clickPending() const { return pending_; }

private:
    std::unique_ptr<ClickTimer> timer_;
    std::function<void()> click_;
    std::function<void()> doubleClick_;
    bool pending_ = false;
};

} // namespace glyphwell
