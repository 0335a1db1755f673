/*
 * Asks the X server, through the XFixes extension, to report ownership changes of each screen's
 * _NET_WM_CM_S<n> selection, and picks those reports out of incoming events.
 * watchCompositorSelections must run first on a connection. After that, fIsCompositorChange
 * matches an event against XFixes' selection-notify code and each screen's selection atom.
 */
#include "platform/linux/x11CompositorWatch.h"

#include "platform/linux/x11Display.h"

#include <QByteArray>
#include <xcb/xfixes.h>

namespace platform::x11 {

namespace {
const xcb_query_extension_reply_t* fXFixes(xcb_connection_t* conn) {
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(conn, &xcb_xfixes_id);
    // Null data or an extension the server lacks (present false) both give null here.
    return xfixes && xfixes->present ? xfixes : nullptr;
}

xcb_atom_t fCompositorSelection(xcb_connection_t* conn, int screen) {
    // Screen 0 gives _NET_WM_CM_S0, screen 1 gives _NET_WM_CM_S1.
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    return fAtom(conn, name.constData());
}
} // namespace

void watchCompositorSelections(xcb_connection_t* conn) {
    if (!fXFixes(conn)) {
        return;
    }
    // The extension answers a client only after it has said which version it speaks.
    fReply(xcb_xfixes_query_version_reply(
        conn, xcb_xfixes_query_version(conn, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION),
        nullptr));
    constexpr uint32_t changes = XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                 XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                 XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE;
    int screen = 0;
    // Screens are numbered in the order the setup lists their roots, the same order
    // fIsCompositorChange walks.
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(conn)); it.rem;
         xcb_screen_next(&it), ++screen) {
        xcb_xfixes_select_selection_input(conn, it.data->root, fCompositorSelection(conn, screen),
                                          changes);
    }
    xcb_flush(conn);
}

bool fIsCompositorChange(xcb_connection_t* conn, const xcb_generic_event_t* event) {
    const xcb_query_extension_reply_t* xfixes = fXFixes(conn);
    constexpr uint8_t kSentByOtherClient = 0x80;
    // The top bit marks an event sent by another client. Masking it lets such a sent notify match
    // too.
    if (!xfixes || (event->response_type & ~kSentByOtherClient) !=
                       xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY) {
        return false;
    }
    const auto* notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event);
    int screen = 0;
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(conn)); it.rem;
         xcb_screen_next(&it), ++screen) {
        if (notify->selection == fCompositorSelection(conn, screen)) {
            return true;
        }
    }
    return false;
}

} // namespace platform::x11
