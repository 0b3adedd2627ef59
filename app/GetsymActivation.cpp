#include "app/Getsym.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>

#include "app/StartupShowState.h"
#include "browser/SymbolListBox.h"
#include "platform/Tray.h"

namespace glyphwell {
namespace {

// Marks a run of the sequence for its whole length, also when an error leaves it early.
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

// Retry rule after a failed sequence: the error box that reports the failure hands the
// activation back to this window when it closes, so activations alone would retry for ever.
// A retry therefore waits until this window has lost the activation to no window of this
// program, that is the user went to another program or minimised it, and then comes back.
void TMainForm::FormActivate()
{
    if (!FirstActivation || ActivationRunning)
        return; // a box opened by the sequence hands the activation back while it runs
    if (ActivationFailed && !ActivationRetryAllowed)
        return;
    RunningMark running(ActivationRunning);
    ActivationRetryAllowed = false;
    ActivationFailed = true; // until the sequence has run to its end
    FirstActivationSequence();
    ActivationFailed = false;
}

void TMainForm::FirstActivationSequence()
{
    LoadRememberedSettings();
    // The font list's own save takes the grid's design size into the settings, so the
    // remembered size is held aside and applied afterwards.
    const int rememberedSize = rememberedSettings().GlobalLastFontSize;
    LoadFontsList(rememberedSettings().GlobalAllFonts);
    const int selected = SymbolList->selectedIndex();
    SymbolList->setSize(rememberedSize);
    SetSymbolListcolumns();
    SymbolList->setSelectedIndex(selected);
    SymbolListClick();
    MinTray->setChecked(rememberedSettings().MinimizeToTray);
    MinTrayClick();
    if (showStateMinimizes(StartupShowState)) {
        if (rememberedSettings().MinimizeToTray && TrayIcon->isAvailable())
            TrayIcon->setVisible(true);
        minimizeApplication(); // hides the taskbar entry too while the icon is in the tray
    } else {
        show();
        raise();
        // Asking again for the activation it already has would take it back from a window
        // opened in the meantime.
        if (!isActiveWindow())
            activateWindow();
    }
    FirstActivation = false;
}

void TMainForm::watchActivation(QEvent* event)
{
    if (event->type() != QEvent::WindowDeactivate || !ActivationFailed || !FirstActivation)
        return;
    // The error box itself takes the activation away too; only leaving the program counts.
    if (!QApplication::activeWindow() && !QApplication::activeModalWidget())
        ActivationRetryAllowed = true;
}

} // namespace glyphwell
