#include "ui/main/MainWindow.h"

#include <QCheckBox>

#include "core/window/StartupShowState.h"
#include "ui/main/TrayMinimizer.h"
#include "ui/widgets/SymbolListBox.h"

namespace glyphwell {

void MainWindow::runFirstActivation()
{
    loadSettings();
    // The font list's own save takes the grid's design size into the settings, so the
    // remembered size is held aside and applied afterwards.
    const int rememberedSize = rememberedSettings().globalLastFontSize;
    const bool firstStart = !selectionRemembered(); // before the font list's save writes one
    loadFontList(rememberedSettings().globalAllFonts, firstStart);
    const int selected = symbolGrid_->selectedIndex();
    symbolGrid_->setSize(rememberedSize);
    setGridColumns();
    symbolGrid_->setSelectedIndex(selected);
    refreshSelection();
    minimizeToTrayCheckBox_->setChecked(rememberedSettings().minimizeToTray);
    minimizeToTrayChanged();
    if (showStateMinimizes(startupShow_)) {
        if (rememberedSettings().minimizeToTray)
            tray_->showIconIfAvailable();
        tray_->minimizeWindow(); // hides the taskbar entry too while the icon is in the tray
    } else {
        show();
        raise();
        // Asking again for the activation it already has would take it back from a window
        // opened in the meantime.
        if (!isActiveWindow())
            activateWindow();
    }
}

} // namespace glyphwell
