/*
 * Answers small questions of the X server over the given xcb connection. Each function sends one
 * or two requests, waits for the reply and hands it to fReply so it is freed on return. fAtom's
 * process-wide cache supplies the property and selection names the other queries use, and fRootOf
 * is the first step of fRootPosition and fCompositorRunning. A failed or absent reply becomes a
 * neutral answer (none, -1, false, nullopt or an empty list), never an error.
 */
#include "platform/linux/x11Display.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QHash>
#include <xcb/shape.h>

namespace platform::x11 {

namespace {
// The index of the screen whose root window is root, or -1.
int fScreenNumberOfRoot(xcb_connection_t* conn, xcb_window_t root) {
    // Screens are counted in setup order, so the index matches the n of _NET_WM_CM_S<n>: the
    // second screen's root gives 1.
    int number = 0;
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(conn)); it.rem;
         xcb_screen_next(&it), ++number) {
        if (it.data->root == root) {
            return number;
        }
    }
    return -1;
}
} // namespace

xcb_window_t fRootOf(xcb_connection_t* conn, xcb_window_t window) {
    // With no error pointer passed, a failed request, such as one for a window that no longer
    // exists, gives a null reply.
    auto geometry = fReply(xcb_get_geometry_reply(conn, xcb_get_geometry(conn, window), nullptr));
    return geometry ? geometry->root : xcb_window_t{XCB_WINDOW_NONE};
}

xcb_connection_t* fX11Connection() {
    // The cast fails when there is no application or only a QCoreApplication, and then there is no
    // connection.
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app) {
        return nullptr;
    }
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t fAtom(xcb_connection_t* conn, const char* name) {
    // The cache is keyed by name alone, so every connection shares one entry per name.
    static QHash<QByteArray, xcb_atom_t> cache;
    const QByteArray key(name);
    if (const auto it = cache.constFind(key); it != cache.constEnd()) {
        return it.value();
    }
    // only_if_exists is 0, so the server creates the atom if the name is new.
    auto reply = fReply(xcb_intern_atom_reply(
        conn, xcb_intern_atom(conn, 0, static_cast<uint16_t>(key.size()), key.constData()),
        nullptr));
    // A failure is not cached, so the next call asks again.
    if (!reply) {
        return XCB_ATOM_NONE;
    }
    cache.insert(key, reply->atom);
    return reply->atom;
}

bool fIsManaged(xcb_connection_t* conn, xcb_window_t window) {
    const xcb_atom_t wmState = fAtom(conn, "WM_STATE");
    auto reply = fReply(xcb_get_property_reply(
        conn, xcb_get_property(conn, 0, window, wmState, wmState, 0, 1), nullptr));
    // One 32-bit item is asked for, and the length is in bytes, so at least 4 bytes must be there
    // before the value is read.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) {
        return false;
    }
    constexpr uint32_t withdrawnState = 0;
    // Withdrawn is 0; Normal (1) and Iconic (3) both count as managed.
    return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get())) != withdrawnState;
}

bool fCompositorRunning(xcb_connection_t* conn, xcb_window_t window) {
    // A window that is gone gives a root of none, which matches no screen and yields -1.
    const int screen = fScreenNumberOfRoot(conn, fRootOf(conn, window));
    if (screen < 0) {
        return false;
    }
    // For screen 0 the selection is "_NET_WM_CM_S0".
    const QByteArray selection = "_NET_WM_CM_S" + QByteArray::number(screen);
    auto owner = fReply(xcb_get_selection_owner_reply(
        conn, xcb_get_selection_owner(conn, fAtom(conn, selection.constData())), nullptr));
    return owner && owner->owner != XCB_WINDOW_NONE;
}

bool fShapeExtensionPresent(xcb_connection_t* conn) {
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(conn, &xcb_shape_id);
    return shape && shape->present;
}

std::optional<QPoint> fRootPosition(xcb_connection_t* conn, xcb_window_t window) {
    const xcb_window_t root = fRootOf(conn, window);
    if (root == XCB_WINDOW_NONE) {
        return std::nullopt;
    }
    auto reply = fReply(xcb_translate_coordinates_reply(
        conn, xcb_translate_coordinates(conn, window, root, 0, 0), nullptr));
    if (!reply) {
        return std::nullopt;
    }
    return QPoint(reply->dst_x, reply->dst_y);
}

QList<xcb_atom_t> fNetSupported(xcb_connection_t* conn) {
    // Only the first screen's root is read.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(conn)).data;
    if (!screen) {
        return {};
    }
    // A manager lists a few dozen; this is room for all it could.
    constexpr uint32_t MOST_ATOMS = 4096;
    auto reply = fReply(xcb_get_property_reply(conn,
                                               xcb_get_property(conn, 0, screen->root,
                                                                fAtom(conn, "_NET_SUPPORTED"),
                                                                XCB_ATOM_ATOM, 0, MOST_ATOMS),
                                               nullptr));
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 40 bytes give 10 atoms.
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    return QList<xcb_atom_t>(atoms, atoms + count);
}

} // namespace platform::x11
