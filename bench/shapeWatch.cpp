/*
 * Opens a private xcb connection, asks for shape events of one window and reads them on a thread
 * started by the constructor. That thread keeps the last reported emptiness and stamps the
 * steady-clock time of each turn from empty to non-empty; shownAt turns the stamp back into a time
 * point. The destructor stops and joins the thread before disconnecting.
 */
#include "shapeWatch.h"

#include <cstdlib>
#include <poll.h>
#include <xcb/shape.h>
#include <xcb/xcb.h>

namespace bench {

namespace {
xcb_connection_t* fConn(void* connection) {
    return static_cast<xcb_connection_t*>(connection);
}
} // namespace

ShapeWatch::ShapeWatch(const QString& display, const QString& windowId) {
    xcb_connection_t* conn = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(conn, &xcb_shape_id);
    // On failure m_connection stays null, no thread starts and isWatching reports false.
    if (xcb_connection_has_error(conn) || !shape || !shape->present) {
        xcb_disconnect(conn);
        return;
    }
    m_connection = conn;
    m_window = windowId.toUInt();
    // The flush sends the request before the thread starts polling.
    xcb_shape_select_input(conn, m_window, 1);
    xcb_flush(conn);
    m_thread = std::thread([this] { run(); });
}

ShapeWatch::~ShapeWatch() {
    m_stop = true;
    if (m_thread.joinable()) {
        m_thread.join();
    }
    if (m_connection) {
        xcb_disconnect(fConn(m_connection));
    }
}

std::optional<ShapeWatch::Clock::time_point> ShapeWatch::shownAt() const {
    const long long ns = m_shownAtNs;
    // Zero means no turn since construction or reset.
    if (ns == 0) {
        return std::nullopt;
    }
    return Clock::time_point(std::chrono::nanoseconds(ns));
}

void ShapeWatch::run() {
    xcb_connection_t* conn = fConn(m_connection);
    const uint8_t shapeNotify = xcb_get_extension_data(conn, &xcb_shape_id)->first_event;
    pollfd fd{xcb_get_file_descriptor(conn), POLLIN, 0};
    while (!m_stop) {
        // The 20 ms timeout bounds how long the destructor waits for the loop to see m_stop.
        poll(&fd, 1, 20);
        while (xcb_generic_event_t* event = xcb_poll_for_event(conn)) {
            const auto* notify = reinterpret_cast<const xcb_shape_notify_event_t*>(event);
            // Masking 0x7f clears the flag of events sent by another client.
            if ((event->response_type & 0x7f) == shapeNotify &&
                notify->shape_kind == XCB_SHAPE_SK_BOUNDING &&
                notify->affected_window == m_window) {
                const bool empty = notify->shaped && notify->extents_width == 0;
                // m_empty starts false, so nothing is stamped until an empty shape has been
                // reported.
                if (m_empty && !empty) {
                    m_shownAtNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                      Clock::now().time_since_epoch())
                                      .count();
                }
                m_empty = empty;
            }
            // Each event returned by xcb is malloc'd and freed here.
            std::free(event);
        }
        // On a broken connection the thread ends and shownAt keeps its last value.
        if (xcb_connection_has_error(conn)) {
            return;
        }
    }
}

} // namespace bench
