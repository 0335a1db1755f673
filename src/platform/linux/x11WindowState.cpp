/*
 * Turns _NET_WM_STATE atoms on or off by one of two routes, chosen on each call by fIsManaged. For
 * a withdrawn window it reads the property, edits the list with fEditedStates and writes it back;
 * for a managed one it sends a client message to the root for the window manager to carry out.
 * remapWindow unmaps and maps a window in a single flushed burst. Every call flushes its requests
 * before returning.
 */
#include "platform/linux/x11WindowState.h"

#include "platform/linux/x11Display.h"

namespace platform::x11 {

namespace {
// Action and source codes carried in the _NET_WM_STATE client message.
constexpr uint32_t kStateRemove = 0;
constexpr uint32_t kStateAdd = 1;
constexpr uint32_t kSourceApplication = 1;

QList<xcb_atom_t> fReadStates(xcb_connection_t* conn, xcb_window_t window, xcb_atom_t property) {
    auto reply = fReply(xcb_get_property_reply(
        conn, xcb_get_property(conn, 0, window, property, XCB_ATOM_ATOM, 0, 1024), nullptr));
    QList<xcb_atom_t> atoms;
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        // value_len counts items of the format, here atoms, not bytes.
        atoms = QList<xcb_atom_t>(data, data + reply->value_len);
    }
    return atoms;
}

void writeStates(xcb_connection_t* conn, xcb_window_t window, const QList<xcb_atom_t>& states,
                 bool on) {
    const xcb_atom_t property = fAtom(conn, "_NET_WM_STATE");
    const QList<xcb_atom_t> atoms = fEditedStates(fReadStates(conn, window, property), states, on);
    // When no state remains, the property is deleted rather than left empty.
    if (atoms.isEmpty()) {
        xcb_delete_property(conn, window, property);
        return;
    }
    xcb_change_property(conn, XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(atoms.size()), atoms.constData());
}

void requestStates(xcb_connection_t* conn, xcb_window_t window, const QList<xcb_atom_t>& states,
                   bool on) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = fAtom(conn, "_NET_WM_STATE");
    event.data.data32[0] = on ? kStateAdd : kStateRemove;
    // Only the first two states are sent; a missing one goes as None.
    event.data.data32[1] = states.value(0, XCB_ATOM_NONE);
    event.data.data32[2] = states.value(1, XCB_ATOM_NONE);
    event.data.data32[3] = kSourceApplication;
    // Sent to the root with the substructure masks, where the window manager listens for such
    // requests.
    xcb_send_event(conn, 0, fRootOf(conn, window),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
}
} // namespace

// The window-manager conventions withdraw a window by unmapping it and telling
// the root as well (a synthetic UnmapNotify), for managers that only watch
// there. A manager handles the unmapping before the map request that follows.
void remapWindow(xcb_connection_t* conn, xcb_window_t window) {
    const xcb_window_t root = fRootOf(conn, window);
    xcb_unmap_window(conn, window);
    xcb_unmap_notify_event_t event{};
    event.response_type = XCB_UNMAP_NOTIFY;
    event.event = root;
    event.window = window;
    xcb_send_event(conn, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    // The map follows the unmap in the same flush.
    xcb_map_window(conn, window);
    xcb_flush(conn);
}

QList<xcb_atom_t> fEditedStates(QList<xcb_atom_t> current, const QList<xcb_atom_t>& states,
                                bool on) {
    for (const xcb_atom_t state : states) {
        // removeAll and then append drop duplicates and move a state turned on to the end: [A,B,C]
        // with B on gives [A,C,B], and with B off gives [A,C].
        current.removeAll(state);
        if (on) {
            current.append(state);
        }
    }
    return current;
}

void setNetWmStates(xcb_connection_t* conn, xcb_window_t window, const QList<xcb_atom_t>& states,
                    bool on) {
    if (fIsManaged(conn, window)) {
        requestStates(conn, window, states, on);
    } else {
        writeStates(conn, window, states, on);
    }
    // xcb buffers requests, so nothing reaches the server until the flush.
    xcb_flush(conn);
}

} // namespace platform::x11
