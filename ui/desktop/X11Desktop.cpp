/*
 * Talks to the X server over the toolkit's own connection to learn two things: how wide a frame
 * the window manager will draw, and which window owns the notification area. The frame question is
 * split in two, a request sent on construction and a bounded wait for the resulting property in
 * answer(). The watch reads the selection owner once, then follows it through events that a native
 * filter picks out of the toolkit's stream. Without an X11 connection both halves do nothing and
 * give their empty results.
 */
#include "ui/desktop/X11Desktop.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

namespace glyphwell {
namespace {

// A window manager that says it answers frame-extent requests but is slow gets this long.
constexpr std::chrono::milliseconds kFrameExtentsWait{200};
// The pause between two reads of the property; each read also costs a round trip to the server.
constexpr std::chrono::microseconds kFrameExtentsPoll{200};

// Replies and errors from xcb are allocated with malloc and belong to the caller, so they must go
// back through free, not delete.
struct FreeReply
{
    void operator()(void* reply) const { std::free(reply); }
};
template <class T> using Reply = std::unique_ptr<T, FreeReply>;

xcb_connection_t* x11Connection()
{
    // The interface is null when the toolkit runs on another platform, so a null connection is how
    // the rest of the code learns that this is not X11.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

int primaryScreenNumber()
{
    // A null name makes xcb read the DISPLAY variable: ":0.1" gives screen 1, ":0" gives screen 0.
    // The host string is allocated by the call and unused here; it starts as null, so freeing it
    // is valid after a failed parse too.
    char* host = nullptr;
    int display = 0;
    int screen = 0;
    const bool parsed = xcb_parse_display(nullptr, &host, &display, &screen) != 0;
    std::free(host);
    return parsed ? screen : 0;
}

xcb_window_t rootWindow(xcb_connection_t* connection)
{
    xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Stops at the last screen when the number is too high: with number 3 and two screens, one
    // step leaves rem at 1 and the second screen's root is returned.
    for (int i = primaryScreenNumber(); i > 0 && roots.rem > 1; --i)
        xcb_screen_next(&roots);
    return roots.rem > 0 ? roots.data->root : xcb_window_t{XCB_WINDOW_NONE};
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    const auto length = static_cast<std::uint16_t>(std::strlen(name));
    // The 0 asks the server to create an atom nobody has used yet, so XCB_ATOM_NONE comes back
    // only when the request itself failed.
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, length, name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_get_property_cookie_t askProperty(xcb_connection_t* connection, xcb_window_t window,
                                      xcb_atom_t name, xcb_atom_t type, std::uint32_t maxItems)
{
    // Only sends the request; the reply is collected later by property32, so several questions can
    // share one wait. The first 0 leaves the property in place after reading, and maxItems counts
    // 32-bit units, as the protocol does.
    return xcb_get_property(connection, 0, window, name, type, 0, maxItems);
}

// The 32-bit items of a property asked for; empty when the window or the property is
// missing. Errors are taken here, so none reaches the toolkit's event queue.
std::vector<std::uint32_t> property32(xcb_connection_t* connection, xcb_get_property_cookie_t asked,
                                      xcb_atom_t type)
{
    xcb_generic_error_t* error = nullptr;
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, asked, &error));
    std::free(error);
    // A missing property does give a reply, with format 0 and no type, so testing the pointer
    // alone would not be enough.
    if (!reply || reply->format != 32 || reply->type != type)
        return {};
    const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: four cardinals are 16 bytes, hence 4 items.
    return std::vector<std::uint32_t>(items,
                                      items + xcb_get_property_value_length(reply.get()) / 4);
}

std::vector<std::uint32_t> property32(xcb_connection_t* connection, xcb_window_t window,
                                      xcb_atom_t name, xcb_atom_t type, std::uint32_t maxItems)
{
    return property32(connection, askProperty(connection, window, name, type, maxItems), type);
}

// The atoms the frame question uses, interned in one round trip.
struct FrameAtoms
{
    xcb_atom_t check = XCB_ATOM_NONE;
    xcb_atom_t supported = XCB_ATOM_NONE;
    xcb_atom_t request = XCB_ATOM_NONE;
    xcb_atom_t extents = XCB_ATOM_NONE;
};

FrameAtoms internFrameAtoms(xcb_connection_t* connection)
{
    const char* const names[] = {"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED",
                                 "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"};
    xcb_intern_atom_cookie_t cookies[4];
    // All requests go out before the first reply is waited for; merging the two loops would cost a
    // round trip for each name.
    for (int i = 0; i < 4; ++i)
        cookies[i] = xcb_intern_atom(connection, 0,
                                     static_cast<std::uint16_t>(std::strlen(names[i])), names[i]);
    xcb_atom_t atoms[4];
    for (int i = 0; i < 4; ++i) {
        Reply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, cookies[i], nullptr));
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    return {atoms[0], atoms[1], atoms[2], atoms[3]};
}

// A running window manager that answers frame-extent requests: its check window must name
// itself, or the list on the root window was left behind by one that has gone.
bool windowManagerAnswersFrameRequests(xcb_connection_t* connection, xcb_window_t root,
                                       const FrameAtoms& atoms)
{
    // The supported atom needs no test of its own: reading a property named XCB_ATOM_NONE fails,
    // the list stays empty and the search at the end finds nothing.
    if (atoms.check == XCB_ATOM_NONE || atoms.request == XCB_ATOM_NONE)
        return false;
    // Both questions are sent before either answer is awaited, which saves a round trip.
    const xcb_get_property_cookie_t checkAsked =
        askProperty(connection, root, atoms.check, XCB_ATOM_WINDOW, 1);
    const xcb_get_property_cookie_t supportedAsked =
        askProperty(connection, root, atoms.supported, XCB_ATOM_ATOM, 4096);
    const std::vector<std::uint32_t> wm = property32(connection, checkAsked, XCB_ATOM_WINDOW);
    const std::vector<std::uint32_t> supported =
        property32(connection, supportedAsked, XCB_ATOM_ATOM);
    // The root names a check window, and that window must carry the same property naming itself.
    // If it is gone, the second read returns an empty list, which differs from wm.
    if (wm.empty() || property32(connection, wm[0], atoms.check, XCB_ATOM_WINDOW, 1) != wm)
        return false;
    return std::find(supported.begin(), supported.end(), atoms.request) != supported.end();
}

// The two substructure masks direct the message to whoever manages the root's children, which is
// the window manager. The five data words stay zero from the memset.
void sendToRoot(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window,
                xcb_atom_t type)
{
    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    // Nothing waits for a reply here, so without the flush the message could sit in the output
    // buffer while the window manager is expected to be working on it.
    xcb_flush(connection);
}

// Adds to what this connection already hears from a window; the toolkit's own mask stays.
// False when the window is gone.
bool listenTo(xcb_connection_t* connection, xcb_window_t window, std::uint32_t events)
{
    xcb_generic_error_t* error = nullptr;
    Reply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), &error));
    std::free(error);
    if (!attributes)
        return false;
    // Setting the mask replaces this client's whole mask for the window, so the old bits must be
    // carried over or the toolkit would stop hearing its own events.
    const std::uint32_t mask = attributes->your_event_mask | events;
    // The checked form waits for the result, which catches a window destroyed between the two
    // requests.
    Reply<xcb_generic_error_t> failed(xcb_request_check(
        connection,
        xcb_change_window_attributes_checked(connection, window, XCB_CW_EVENT_MASK, &mask)));
    return !failed;
}

} // namespace

// Each early return leaves windowId_ at 0, which answer() takes as nothing asked. The native
// window is created only once a window manager is known to answer.
FrameMarginsQuestion::FrameMarginsQuestion(QWidget* window) : window_(window)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection || !window || !window->isWindow())
        return;
    const xcb_window_t root = rootWindow(connection);
    const FrameAtoms atoms = internFrameAtoms(connection);
    if (root == XCB_WINDOW_NONE || !windowManagerAnswersFrameRequests(connection, root, atoms))
        return;
    windowId_ = static_cast<xcb_window_t>(window->winId());
    extentsAtom_ = atoms.extents;
    sendToRoot(connection, root, windowId_, atoms.request);
}

// The time limit runs from this call, not from the question, and the property is read at least
// once before it is tested. An answer already there is returned without sleeping. The widget is
// not owned and is used again below, so it must still exist.
QMargins FrameMarginsQuestion::answer()
{
    xcb_connection_t* connection = x11Connection();
    if (!connection || windowId_ == 0)
        return {};
    // The answer is a property on the window; its change event belongs to the toolkit's
    // queue, so the property itself is read until it is there.
    const auto deadline = std::chrono::steady_clock::now() + kFrameExtentsWait;
    std::vector<std::uint32_t> ltrb;
    while ((ltrb = property32(connection, windowId_, extentsAtom_, XCB_ATOM_CARDINAL, 4)).size() !=
           4) {
        if (std::chrono::steady_clock::now() > deadline)
            return {};
        std::this_thread::sleep_for(kFrameExtentsPoll);
    }
    const QWindow* window = window_->windowHandle();
    // The property is in native pixels. Without a window handle or a usable ratio they are taken
    // as they are.
    const qreal ratio = window && window->devicePixelRatio() > 0 ? window->devicePixelRatio() : 1.0;
    // A width of 37 at ratio 1.5 becomes 24.67 and rounds to 25. The cap of 10000 keeps an absurd
    // value from overflowing the conversion to int.
    const auto logical = [ratio](std::uint32_t native) {
        return static_cast<int>(std::lround(std::min<std::uint32_t>(native, 10000) / ratio));
    };
    // The property lists left, right, top, bottom, while QMargins takes left, top, right, bottom.
    // At ratio 1, the values 4, 4, 28, 4 become margins with 28 at the top.
    return QMargins(logical(ltrb[0]), logical(ltrb[2]), logical(ltrb[1]), logical(ltrb[3]));
}

class NotificationAreaWatch::EventFilter : public QAbstractNativeEventFilter
{
public:
    EventFilter(NotificationAreaWatch& watch, xcb_atom_t manager) : watch_(watch), manager_(manager)
    {
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        // Only messages of this type are xcb events; the cast below would be wrong for another
        // kind.
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The high bit marks an event sent by another client, as a host's announcement is: 161 &
        // 127 gives 33, XCB_CLIENT_MESSAGE.
        switch (event->response_type & 0x7f) {
        case XCB_CLIENT_MESSAGE: {
            const auto* client = reinterpret_cast<const xcb_client_message_event_t*>(event);
            // In a MANAGER message word 0 is a timestamp, word 1 the selection taken and word 2
            // its new owner.
            if (client->type == manager_ && client->format == 32)
                watch_.ownerAnnounced(client->data.data32[1], client->data.data32[2]);
            break;
        }
        case XCB_DESTROY_NOTIFY:
            watch_.windowDestroyed(
                reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window);
            break;
        default:
            break;
        }
        return false; // the toolkit's own tray code hears the same events
    }

private:
    NotificationAreaWatch& watch_;
    xcb_atom_t manager_;
};

NotificationAreaWatch::NotificationAreaWatch(QObject* parent) : QObject(parent)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection || !QCoreApplication::instance())
        return;
    const xcb_window_t root = rootWindow(connection);
    // For screen 0 this is _NET_SYSTEM_TRAY_S0; each screen has its own selection.
    const QByteArray selectionName =
        "_NET_SYSTEM_TRAY_S" + QByteArray::number(primaryScreenNumber());
    selection_ = internAtom(connection, selectionName.constData());
    const xcb_atom_t manager = internAtom(connection, "MANAGER");
    if (root == XCB_WINDOW_NONE || selection_ == XCB_ATOM_NONE || manager == XCB_ATOM_NONE)
        return;
    // A new tray host tells the root window's listeners of structure changes.
    listenTo(connection, root, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    // Listening and filtering start before the current owner is asked for, so a host that starts
    // in between is still announced to the filter.
    filter_ = new EventFilter(*this, manager);
    QCoreApplication::instance()->installNativeEventFilter(filter_);
    Reply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, selection_), nullptr));
    // When a host is already running this emits presenceChanged before anyone can have connected,
    // so a user of this class reads the first state from present().
    followOwner(owner ? owner->owner : xcb_window_t{XCB_WINDOW_NONE});
}

NotificationAreaWatch::~NotificationAreaWatch()
{
    // The filter refers to this watch and must not outlive it. It is null after an early return in
    // the constructor, and the application object may already be gone.
    if (filter_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(filter_);
    delete filter_;
}

void NotificationAreaWatch::followOwner(std::uint32_t owner)
{
    // Listening for its end; a host that has already gone counts as none.
    xcb_connection_t* connection = x11Connection();
    if (owner != XCB_WINDOW_NONE &&
        (!connection || !listenTo(connection, owner, XCB_EVENT_MASK_STRUCTURE_NOTIFY)))
        owner = XCB_WINDOW_NONE;
    // No signal when nothing changed, including none to none. A takeover from one host to another
    // does pass and emits true again.
    if (owner == owner_)
        return;
    // A new host, also one that replaces another, takes the icon afresh.
    owner_ = owner;
    Q_EMIT presenceChanged(present());
}

void NotificationAreaWatch::ownerAnnounced(std::uint32_t selection, std::uint32_t owner)
{
    // Managers of other selections announce themselves with the same message, so the atom has to
    // match. A repeat from the known owner is skipped before it costs a round trip.
    if (selection == selection_ && owner != owner_)
        followOwner(owner);
}

void NotificationAreaWatch::windowDestroyed(std::uint32_t window)
{
    // Destroy events arrive for many windows. With no host owner_ is 0, and the second test keeps
    // a zero window from matching it.
    if (window != owner_ || window == XCB_WINDOW_NONE)
        return;
    // A successor may have taken the selection already.
    xcb_connection_t* connection = x11Connection();
    std::uint32_t successor = XCB_WINDOW_NONE;
    if (connection) {
        Reply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, selection_), nullptr));
        if (owner && owner->owner != window)
            successor = owner->owner;
    }
    // owner_ still holds the dead window here, so this call sees a change: it emits true with a
    // living successor and false without one.
    followOwner(successor);
}

} // namespace glyphwell
