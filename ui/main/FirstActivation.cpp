#include "ui/main/FirstActivation.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "ui/kit/Shell.h"

namespace glyphwell {
namespace {

constexpr int kUnactivatedStartMs = 300;

// Marks a run of the steps for its whole length, also when an error leaves it early.
class RunningMark
{
public:
    explicit RunningMark(bool& running) : running_(running) { running_ = true; }
    ~RunningMark() { running_ = false; }
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

private:
    bool& running_;
};

} // namespace

FirstActivation::FirstActivation(QWidget& window, std::function<void()> steps)
    : QObject(&window), steps_(std::move(steps))
{
}

void FirstActivation::activated()
{
    if (!stepsPending_ || running_)
        return; // a box opened by the steps hands the activation back while they run
    if (failed_ && !retryAllowed_)
        return;
    RunningMark mark(running_);
    retryAllowed_ = false;
    failed_ = true; // until the steps have run to their end
    steps_();
    failed_ = false;
    stepsPending_ = false;
}

void FirstActivation::watch(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::WindowActivate:
        runGuarded([this] { activated(); });
        break;
    case QEvent::WindowDeactivate:
        // The error box itself takes the activation away too; only leaving the program counts.
        if (failed_ && stepsPending_ && !QApplication::activeWindow() &&
            !QApplication::activeModalWidget())
            retryAllowed_ = true;
        break;
    case QEvent::Show:
        if (firstShowSeen_)
            break;
        firstShowSeen_ = true;
        // A desktop without a window manager (or one that refuses new windows the focus)
        // never activates the window; the remembered state must be applied all the same.
        // Window managers activate a new window within milliseconds, so this only steps in
        // where none will.
        QTimer::singleShot(kUnactivatedStartMs, this, [this] {
            if (stepsPending_ && !failed_)
                runGuarded([this] { activated(); });
        });
        break;
    default:
        break;
    }
}

} // namespace glyphwell
