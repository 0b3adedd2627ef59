#include "app/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>

#include "app/StartupShowState.h"
#include "app/TrayMinimizer.h"
#include "browser/SymbolListBox.h"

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
void MainWindow::activateFirstTime()
{
    if (!activationPending || activationRunning)
        return; // a box opened by the sequence hands the activation back while it runs
    if (activationFailed && !activationRetryAllowed)
        return;
    RunningMark running(activationRunning);
    activationRetryAllowed = false;
    activationFailed = true; // until the sequence has run to its end
    runFirstActivation();
    activationFailed = false;
}

void MainWindow::runFirstActivation()
{
    loadSettings();
    // The font list's own save takes the grid's design size into the settings, so the
    // remembered size is held aside and applied afterwards.
    const int rememberedSize = rememberedSettings().GlobalLastFontSize;
    loadFontList(rememberedSettings().GlobalAllFonts);
    const int selected = symbolGrid->selectedIndex();
    symbolGrid->setSize(rememberedSize);
    setGridColumns();
    symbolGrid->setSelectedIndex(selected);
    refreshSelection();
    minimizeToTrayCheckBox->setChecked(rememberedSettings().MinimizeToTray);
    minimizeToTrayChanged();
    if (showStateMinimizes(startupShow)) {
        if (rememberedSettings().MinimizeToTray)
            tray->showIconIfAvailable();
        tray->minimizeWindow(); // hides the taskbar entry too while the icon is in the tray
    } else {
        show();
        raise();
        // Asking again for the activation it already has would take it back from a window
        // opened in the meantime.
        if (!isActiveWindow())
            activateWindow();
    }
    activationPending = false;
}

void MainWindow::watchActivation(QEvent* event)
{
    if (event->type() != QEvent::WindowDeactivate || !activationFailed || !activationPending)
        return;
    // The error box itself takes the activation away too; only leaving the program counts.
    if (!QApplication::activeWindow() && !QApplication::activeModalWidget())
        activationRetryAllowed = true;
}

} // namespace glyphwell
