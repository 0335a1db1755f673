#pragma once
// Small queries on the X server the application is connected to. Every
// function takes the connection from fX11Connection(), which is null on any
// other platform (offscreen, wayland): callers then do nothing.
#include <QList>
#include <QPoint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

namespace platform::x11 {

// Replies from xcb are malloc'ed by the library and freed by the caller.
template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <class T> Reply<T> fReply(T* reply) {
    return Reply<T>(reply, &std::free);
}

xcb_connection_t* fX11Connection();

// The root window of the window's screen; XCB_WINDOW_NONE when it is gone.
xcb_window_t fRootOf(xcb_connection_t* conn, xcb_window_t window);

// The atom of name, interned once per process; XCB_ATOM_NONE when the server
// did not answer.
xcb_atom_t fAtom(xcb_connection_t* conn, const char* name);

// Whether a window manager has taken the window over (ICCCM WM_STATE is Normal
// or Iconic). A withdrawn window's properties are the client's to write; a
// managed window's state changes go through the window manager.
bool fIsManaged(xcb_connection_t* conn, xcb_window_t window);

// Whether a compositing manager owns _NET_WM_CM_S<n> for the window's screen.
bool fCompositorRunning(xcb_connection_t* conn, xcb_window_t window);

bool fShapeExtensionPresent(xcb_connection_t* conn);

// Where the window's top-left corner is on its root window, in the server's
// pixels, as the server has it now; nullopt when the window is gone.
std::optional<QPoint> fRootPosition(xcb_connection_t* conn, xcb_window_t window);

// The atoms the window manager lists in the root window's _NET_SUPPORTED;
// empty when no manager that follows the conventions runs.
QList<xcb_atom_t> fNetSupported(xcb_connection_t* conn);

} // namespace platform::x11
