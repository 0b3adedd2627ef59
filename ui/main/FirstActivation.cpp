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
    : QObject(&window), steps(std::move(steps))
{
}

void FirstActivation::activated()
{
    if (!stepsPending || running)
        return; // a box opened by the steps hands the activation back while they run
    if (failed && !retryAllowed)
        return;
    RunningMark mark(running);
    retryAllowed = false;
    failed = true; // until the steps have run to their end
    steps();
    failed = false;
    stepsPending = false;
}

void FirstActivation::watch(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::WindowActivate:
        runGuarded([this] { activated(); });
        break;
    case QEvent::WindowDeactivate:
        // The error box itself takes the activation away too; only leaving the program counts.
        if (failed && stepsPending && !QApplication::activeWindow() &&
            !QApplication::activeModalWidget())
            retryAllowed = true;
        break;
    case QEvent::Show:
        if (firstShowSeen)
            break;
        firstShowSeen = true;
        // A desktop without a window manager (or one that refuses new windows the focus)
        // never activates the window; the remembered state must be applied all the same.
        // Window managers activate a new window within milliseconds, so this only steps in
        // where none will.
        QTimer::singleShot(kUnactivatedStartMs, this, [this] {
            if (stepsPending && !failed)
                runGuarded([this] { activated(); });
        });
        break;
    default:
        break;
    }
}

} // namespace glyphwell
