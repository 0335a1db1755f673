#pragma once
// Turning _NET_WM_STATE atoms of a top-level window on or off, the way the
// window-manager conventions ask for: a withdrawn window gets its property
// edited (the window manager reads it when it maps the window), a managed one
// gets a request sent to the root window.
#include <QList>
#include <xcb/xcb.h>

namespace platform::x11 {

// At most two states per call, as one request to the window manager carries.
void setNetWmStates(xcb_connection_t* conn, xcb_window_t window, const QList<xcb_atom_t>& states,
                    bool on);

// Withdraws a shown window and maps it again, without the toolkit's knowing:
// the window manager takes it over afresh and reads what it reads only then
// (the window type). States it drops meanwhile are for the caller to repair
// once the window is managed again.
void remapWindow(xcb_connection_t* conn, xcb_window_t window);

// The window's _NET_WM_STATE property with states added or removed; the
// other atoms keep their order.
QList<xcb_atom_t> fEditedStates(QList<xcb_atom_t> current, const QList<xcb_atom_t>& states,
                                bool on);

} // namespace platform::x11
