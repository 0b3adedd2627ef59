#include "cli/DisplayPlatform.h"

#include <cstdlib>
#include <dlfcn.h>

namespace glyphwell::cli {
namespace {

bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// A display client library, looked up at run time: the companion needs none where no desktop
// runs.
class ClientLibrary
{
public:
    explicit ClientLibrary(const char* name) : handle_(::dlopen(name, RTLD_LAZY | RTLD_LOCAL)) {}
    ~ClientLibrary()
    {
        if (handle_)
            ::dlclose(handle_);
    }
    ClientLibrary(const ClientLibrary&) = delete;
    ClientLibrary& operator=(const ClientLibrary&) = delete;

    template <typename Function> Function function(const char* name) const
    {
        return handle_ ? reinterpret_cast<Function>(::dlsym(handle_, name)) : nullptr;
    }

private:
    void* handle_;
};

// Asked beforehand, so that a display that does not answer is passed over quietly instead of
// through the toolkit's warnings.
bool xServerAnswers()
{
    const ClientLibrary xcb("libxcb.so.1");
    const auto connect = xcb.function<void* (*)(const char*, int*)>("xcb_connect");
    const auto hasError = xcb.function<int (*)(void*)>("xcb_connection_has_error");
    const auto disconnect = xcb.function<void (*)(void*)>("xcb_disconnect");
    if (!connect || !hasError || !disconnect)
        return false;
    void* connection = connect(nullptr, nullptr); // the display DISPLAY names
    const bool answered = hasError(connection) == 0;
    disconnect(connection);
    return answered;
}

bool waylandServerAnswers()
{
    const ClientLibrary wayland("libwayland-client.so.0");
    const auto connect = wayland.function<void* (*)(const char*)>("wl_display_connect");
    const auto disconnect = wayland.function<void (*)(void*)>("wl_display_disconnect");
    if (!connect || !disconnect)
        return false;
    void* display = connect(nullptr); // the display WAYLAND_DISPLAY names
    if (!display)
        return false;
    disconnect(display);
    return true;
}

} // namespace

void chooseDisplayPlatform()
{
    if (std::getenv("QT_QPA_PLATFORM") != nullptr)
        return;
    // Where a desktop answers, the toolkit picks its platform as it does for the window.
    // A Wayland display named by a relative name lives in the runtime folder.
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (isSet("WAYLAND_DISPLAY") && (*wayland == '/' || isSet("XDG_RUNTIME_DIR")) &&
        waylandServerAnswers())
        return;
    if (isSet("DISPLAY") && xServerAnswers())
        return;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

} // namespace glyphwell::cli
