#include "app/Getsym.h"

#include "app/RememberedSettings.h"
#include "app/SettingsLocation.h"
#include "app/Shell.h"
#include "app/WindowPlacement.h"
#include "browser/SymbolListBox.h"
#include "platform/DisplayMetrics.h"
#include "platform/ProfileFile.h"

namespace glyphwell {
namespace {

// The placement section is named after the window's class in the program's design, whatever
// this implementation calls it, so that files stay interchangeable.
constexpr const char* kPlacementClass = "TMainForm";

ProfileFile settingsFile()
{
    return ProfileFile(SettingsLocation::path(), SettingsLocation::seedPath());
}

std::string placementSection()
{
    return placementSectionName(kPlacementClass, currentDisplayMetrics().logicalDpi);
}

} // namespace

void TMainForm::LoadRememberedSettings()
{
    Remembered = loadRememberedSettings(settingsFile());
}

void TMainForm::SaveRememberedSettings()
{
    Remembered.GlobalLastFontName = SymbolList->format().FontName;
    Remembered.GlobalLastFontSize = SymbolList->format().Size;
    Remembered.GlobalLastSelected = SymbolList->selectedIndex();
    ProfileFile file = settingsFile();
    saveRememberedSettings(file, Remembered);
}

// The rectangle is the window's own (client) rectangle in its normal state. The window
// manager adds its frame around it, and the frame's size is not known before the window is
// first shown, so restoring an outer rectangle would grow the window by its frame at every
// start.
void TMainForm::SaveWindowPlacement()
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

void TMainForm::LoadWindowPlacement()
{
    const std::string section = placementSection();
    const ProfileFile file = settingsFile();
    const StoredPlacement stored = readWindowPlacement(file, section, isMaximized());
    if (stored.maximized) {
        // Shown maximised; restoring it brings back the design position and size.
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    PlacementRect centred;
    if (placementNeedsCentring(stored.rect)) {
        CenterForm(this);
        const QRect place = geometry();
        centred = {place.left(), place.top(), place.left() + place.width(),
                   place.top() + place.height()};
    }
    const DisplayMetrics screen = currentDisplayMetrics();
    const PlacementRect bounds =
        placementBounds(stored.rect, centred, screen.widthPixels, screen.heightPixels);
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
