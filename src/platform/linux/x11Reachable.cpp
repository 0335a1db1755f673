#include "platform/linux/x11Reachable.h"

#include <xcb/xcb.h>

namespace platform::x11 {

bool fDisplayReachable() {
    xcb_connection_t* conn = xcb_connect(nullptr, nullptr);
    const bool reachable = xcb_connection_has_error(conn) == 0;
    xcb_disconnect(conn); // also frees a connection that failed
    return reachable;
}

} // namespace platform::x11
