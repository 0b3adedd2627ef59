/*
 * Tells a single click on the tray icon from a double click by holding the first press back. A
 * press starts a one-shot timer whose end reports the click; a double click that arrives sooner
 * stops the timer and is reported alone. The timer sits behind ClickTimer, and the one made here
 * needs a running Qt event loop to fire.
 */
#include "core/window/TrayClickRule.h"

#include <QTimer>

namespace glyphwell {
namespace {

class EventLoopClickTimer : public ClickTimer
{
public:
    EventLoopClickTimer()
    {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // The callback may start the timer again, so take it out first.
            std::function<void()> timeout = std::move(timeout_);
            timeout_ = nullptr;
            if (timeout)
                timeout();
        });
    }

    void start(int milliseconds, std::function<void()> timeout) override
    {
        // Starting again replaces the waiting callback and restarts the delay, so two quick
        // presses yield one click.
        timeout_ = std::move(timeout);
        timer_.start(milliseconds);
    }

    void stop() override
    {
        timer_.stop();
        timeout_ = nullptr;
    }

private:
    QTimer timer_;
    std::function<void()> timeout_;
};

} // namespace

std::unique_ptr<ClickTimer> makeEventLoopClickTimer()
{
    return std::make_unique<EventLoopClickTimer>();
}

TrayClickRule::TrayClickRule(std::unique_ptr<ClickTimer> timer, std::function<void()> click,
                             std::function<void()> doubleClick)
    : timer_(std::move(timer)), click_(std::move(click)), doubleClick_(std::move(doubleClick))
{
}

void TrayClickRule::buttonPressed(TrayButton button)
{
    if (button == TrayButton::Right)
        return; // the right button opens the menu
    pending_ = true;
    timer_->start(kClickDelayMilliseconds, [this] {
        pending_ = false;
        if (click_)
            click_();
    });
}

void TrayClickRule::doubleClicked()
{
    // The waiting click is cancelled before the callback runs, so it cannot follow the double
    // click.
    pending_ = false;
    timer_->stop();
    if (doubleClick_)
        doubleClick_();
}

} // namespace glyphwell
