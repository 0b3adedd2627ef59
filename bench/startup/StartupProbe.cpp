// Launches a program and reports how long it takes until its main window shows painted pixels,
// and the program's peak resident memory.
//
// The probe watches the X server rather than the program: every new top-level window gets a
// Damage object when it is created, so the first drawing into it is reported by the server
// itself, with no polling that would compete with the program for the CPU. A window counts as
// painted once its content is no longer a single colour.
//
//   glyphwell-startup-probe [--settle MS] [--min-size PX] -- PROGRAM [ARGS...]
//
// prints one line: first_paint_ms=... settled_ms=... max_rss_kb=...
// settled_ms is the last drawing seen before the window stayed unchanged for MS milliseconds.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

[[noreturn]] void fail(const char* message)
{
    std::fprintf(stderr, "glyphwell-startup-probe: %s\n", message);
    std::exit(1);
}

struct Options
{
    int settleMs = 1500;
    int minSize = 200;
    std::vector<char*> program;
};

Options parse(int argc, char* argv[])
{
    Options options;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--settle") == 0 && i + 1 < argc)
            options.settleMs = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--min-size") == 0 && i + 1 < argc)
            options.minSize = std::atoi(argv[++i]);
        else
            fail("usage: glyphwell-startup-probe [--settle MS] [--min-size PX] -- PROGRAM...");
    }
    for (++i; i < argc; ++i)
        options.program.push_back(argv[i]);
    if (options.program.empty())
        fail("no program given");
    options.program.push_back(nullptr);
    return options;
}

// True when the window shows more than one colour: a window the server has only cleared, or
// one the program has not drawn yet, is a single colour.
bool showsPaintedPixels(xcb_connection_t* connection, xcb_window_t window, int minSize)
{
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
        &std::free);
    if (!geometry || geometry->width < minSize || geometry->height < minSize)
        return false;
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
        xcb_get_image_reply(connection,
                            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                          geometry->width, geometry->height, ~0u),
                            nullptr),
        &std::free);
    if (!image)
        return false;
    const auto* pixels = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image.get()));
    const int count = xcb_get_image_data_length(image.get()) / 4;
    for (int i = 1; i < count; ++i) {
        if ((pixels[i] & 0xFFFFFF) != (pixels[0] & 0xFFFFFF))
            return true;
    }
    return false;
}

// The program's own windows carry its process id; the window manager's frames do not.
bool ownedBy(xcb_connection_t* connection, xcb_atom_t pidAtom, xcb_window_t window, pid_t pid)
{
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1),
            nullptr),
        &std::free);
    if (!property || xcb_get_property_value_length(property.get()) != 4)
        return false;
    return *static_cast<const uint32_t*>(xcb_get_property_value(property.get())) ==
           static_cast<uint32_t>(pid);
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : XCB_NONE;
}

} // namespace

int main(int argc, char* argv[])
{
    const Options options = parse(argc, argv);
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        fail("cannot open the display");
    const xcb_query_extension_reply_t* damageExtension =
        xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damageExtension || !damageExtension->present)
        fail("the X server has no Damage extension");
    std::free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1),
                                             nullptr));
    const uint8_t damageNotify = damageExtension->first_event + XCB_DAMAGE_NOTIFY;

    const xcb_atom_t pidAtom = internAtom(connection, "_NET_WM_PID");
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0)
        fail("cannot fork");
    if (child == 0) {
        execvp(options.program[0], options.program.data());
        std::perror(options.program[0]);
        _exit(127);
    }

    double firstPaint = -1;
    double settled = -1;
    xcb_window_t painted = XCB_NONE;
    Clock::time_point lastChange = Clock::now();
    const int fd = xcb_get_file_descriptor(connection);
    int status = 0;
    bool exited = false;
    while (true) {
        if (firstPaint >= 0 && millisecondsSince(lastChange) > options.settleMs)
            break;
        if (millisecondsSince(start) > 60000)
            break;
        if (waitpid(child, &status, WNOHANG) == child) {
            exited = true;
            break;
        }
        xcb_generic_event_t* event = xcb_poll_for_event(connection);
        if (!event) {
            pollfd waitFor{fd, POLLIN, 0};
            poll(&waitFor, 1, 5);
            continue;
        }
        const uint8_t type = event->response_type & 0x7F;
        if (type == XCB_CREATE_NOTIFY) {
            auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(connection);
        } else if (type == damageNotify) {
            auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            xcb_damage_subtract(connection, damaged->damage, XCB_NONE, XCB_NONE);
            xcb_flush(connection);
            if (painted == XCB_NONE && ownedBy(connection, pidAtom, damaged->drawable, child) &&
                showsPaintedPixels(connection, damaged->drawable, options.minSize)) {
                painted = damaged->drawable;
                firstPaint = millisecondsSince(start);
            }
            if (painted == damaged->drawable) {
                settled = millisecondsSince(start);
                lastChange = Clock::now();
            }
        }
        std::free(event);
    }

    if (!exited) {
        kill(child, SIGTERM);
        for (int i = 0; i < 300 && waitpid(child, &status, WNOHANG) != child; ++i)
            usleep(10000);
        if (waitpid(child, &status, WNOHANG) == 0) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        }
    }
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    xcb_disconnect(connection);
    if (firstPaint < 0)
        fail("the program showed no painted window");
    std::printf("first_paint_ms=%.2f settled_ms=%.2f max_rss_kb=%ld\n", firstPaint, settled,
                usage.ru_maxrss);
    return 0;
}
