#include "ui/main/MainWindow.h"

#include "core/settings/ProfileFile.h"
#include "core/settings/RememberedSettings.h"
#include "core/settings/SettingsLocation.h"
#include "core/settings/WindowPlacement.h"
#include "core/system/DisplayMetrics.h"
#include "ui/desktop/X11Desktop.h"
#include "ui/kit/Shell.h"
#include "ui/widgets/SymbolListBox.h"

namespace glyphwell {
namespace {

// The placement section keeps the name every settings file of the program has used, so that
// the files stay interchangeable.
constexpr const char* kPlacementClass = "TMainForm";

// Where the window's frame was designed to be, at 96 DPI; used only as the place a window
// that starts maximised is restored to.
constexpr int kDesignLeft = 210;
constexpr int kDesignTop = 121;

ProfileFile settingsFile()
{
    return ProfileFile(SettingsLocation::path(), SettingsLocation::seedPath());
}

std::string placementSection()
{
    return placementSectionName(kPlacementClass, currentDisplayMetrics().logicalDpi);
}

} // namespace

void MainWindow::loadSettings()
{
    remembered_ = loadRememberedSettings(settingsFile());
}

bool MainWindow::selectionRemembered() const
{
    return settingsFile().readRaw(kRememberSection, "GlobalLastSelected").has_value();
}

void MainWindow::saveSettings()
{
    remembered_.globalLastFontName = symbolGrid_->format().fontName;
    remembered_.globalLastFontSize = symbolGrid_->format().size;
    remembered_.globalLastSelected = symbolGrid_->selectedIndex();
    ProfileFile file = settingsFile();
    saveRememberedSettings(file, remembered_);
}

// The rectangle is the window's own (client) rectangle in its normal state. The window
// manager adds its frame around it, and the frame's size is not known before the window is
// first shown, so restoring an outer rectangle would grow the window by its frame at every
// start.
void MainWindow::saveWindowPlacement()
{
    QRect normal = normalGeometry();
    if (normal.isEmpty())
        normal = geometry();
    ProfileFile file = settingsFile();
    // The toolkit reports the position it asked for, which the compositor may never have used.
    if (!currentDisplayMetrics().positionsKnown) {
        writeWindowSize(file, placementSection(), normal.width(), normal.height(), isMaximized());
        return;
    }
    writeWindowPlacement(file, placementSection(),
                         {normal.left(), normal.top(), normal.left() + normal.width(),
                          normal.top() + normal.height()},
                         isMaximized());
}

void MainWindow::loadWindowPlacement()
{
    const std::string section = placementSection();
    const ProfileFile file = settingsFile();
    const StoredPlacement stored = readWindowPlacement(file, section, isMaximized());
    const DisplayMetrics screen = currentDisplayMetrics();
    // The rules place the window with its frame; the window manager adds the frame, so its
    // size was asked for before the window is first shown.
    const QMargins margins = frameQuestion_ ? frameQuestion_->answer() : QMargins();
    const FrameMargins frame{margins.left(), margins.top(), margins.right(), margins.bottom()};
    if (stored.maximized) {
        // Restoring it brings back the design position and size, not the stored rectangle.
        const QPoint design = designRect(kDesignLeft, kDesignTop, 0, 0).topLeft();
        const PlacementRect normal = restoredDesignPlacement(
            design.x(), design.y(), designWidthPixels_, designHeightPixels_, frame);
        setGeometry(normal.left, normal.top, normal.width(), normal.height());
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    const PlacementRect centred =
        centredPlacement(width(), height(), frame, screen.widthPixels, screen.heightPixels);
    const PlacementRect wanted = grownToAtLeast(stored.rect, minimumWidth(), minimumHeight());
    const PlacementRect bounds =
        placementBounds(wanted, centred, screen.widthPixels, screen.heightPixels, frame);
    if (screen.positionsKnown) {
        setGeometry(bounds.left, bounds.top, bounds.width(), bounds.height());
        return;
    }
    // The compositor places the window: the size is all there is to restore, the one a run
    // there left, else the one an X11 run left.
    const StoredSize size = readWindowSize(file, section);
    if (size.usable())
        resize(size.width, size.height);
    else
        resize(bounds.width(), bounds.height());
}

} // namespace glyphwell
