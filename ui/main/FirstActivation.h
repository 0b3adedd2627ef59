#pragma once

#include <QObject>
#include <functional>

class QEvent;
class QWidget;

namespace glyphwell {

// The steps a window takes when it is first activated (its remembered settings, lists and
// show state), run once. A desktop that never activates a new window gets them shortly
// after the first show all the same. When they fail, the error box that reports it hands
// the activation back as it closes, so activations alone would retry for ever: a retry
// waits until the window has lost the activation to no window of this program (the user
// went to another program or minimised it) and then comes back.
class FirstActivation : public QObject
{
    Q_OBJECT

public:
    FirstActivation(QWidget& window, std::function<void()> steps);

    bool pending() const { return stepsPending_; }
    // Runs the steps unless they ran, are running now, or failed and may not retry yet.
    // An error they throw goes on to the caller, and leaves them pending.
    void activated();
    // Sees the window's events before the window handles them.
    void watch(const QEvent& event);

private:
    std::function<void()> steps_;
    bool stepsPending_ = true;
    bool running_ = false;
    bool failed_ = false;
    bool retryAllowed_ = false;
    bool firstShowSeen_ = false;
};

} // namespace glyphwell
