// What a hand-edited settings file feeds the program: the remembered values and the stored
// window placement, read by the program's rules and pulled onto a screen. Any file must give
// values the program can use (no overflow on the way, which the sanitizers report) and a
// window of the stored size whose edges the clamping rules put where they say.
#include <QDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/settings/ProfileFile.h"
#include "core/settings/RememberedSettings.h"
#include "core/settings/WindowPlacement.h"

using namespace glyphwell;

namespace {

[[noreturn]] void fault(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

const std::string& scratchFile()
{
    static const std::string path =
        QDir::tempPath().toStdString() + "/glyphwell-fuzz-" + std::to_string(getpid()) + ".ini";
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        std::ofstream out(scratchFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const ProfileFile file(scratchFile());

    const RememberedSettings settings = loadRememberedSettings(file);
    if (settings.globalLastFontName.size() > 4 * ProfileFile::kTextLimit)
        fault("a remembered font name longer than the reader's limit");

    const StoredPlacement stored =
        readWindowPlacement(file, placementSectionName("TMainForm", 96), false);
    constexpr int kScreenWidth = 1024;
    constexpr int kScreenHeight = 768;
    const PlacementRect centred{257, 192, 767, 576};
    const PlacementRect bounds = placementBounds(stored.rect, centred, kScreenWidth, kScreenHeight);
    const PlacementRect used = placementNeedsCentring(stored.rect) ? centred : stored.rect;

    // Rectangles a screen can show: edges within a million pixels, a positive size.
    const auto plausible = [](const PlacementRect& r) {
        const auto near = [](int v) { return v > -1000000 && v < 1000000; };
        return near(r.left) && near(r.top) && near(r.right) && near(r.bottom) && r.right > r.left &&
               r.bottom > r.top;
    };
    if (plausible(used)) {
        if (bounds.width() != used.width() || bounds.height() != used.height())
            fault("clamping changed the window's size");
        if (bounds.left < 0 || bounds.top < 0)
            fault("a window left above or to the left of the screen");
        if (bounds.right > kScreenWidth && bounds.left != 1)
            fault("a window off the right edge that is not at the left edge");
        if (bounds.bottom > kScreenHeight && bounds.top != 1)
            fault("a window off the bottom edge that is not at the top edge");
    }
    return 0;
}
