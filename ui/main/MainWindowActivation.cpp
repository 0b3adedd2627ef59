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
    const int rememberedSize = rememberedSettings().GlobalLastFontSize;
    const bool firstStart = !selectionRemembered(); // before the font list's save writes one
    loadFontList(rememberedSettings().GlobalAllFonts, firstStart);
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
}

} // namespace glyphwell
