#pragma once
// Tells when a compositing manager starts or stops on the X server: the owner
// of the _NET_WM_CM_S<screen> selection changes, and XFixes reports it as an
// event, so nothing has to ask the server again and again.
#include <xcb/xcb.h>

namespace platform::x11 {

// Asks the server for an event whenever the compositing manager of any of its
// screens comes or goes. Does nothing without the XFixes extension.
void watchCompositorSelections(xcb_connection_t* conn);

// Whether the event is such a change (to any screen's compositing manager).
bool fIsCompositorChange(xcb_connection_t* conn, const xcb_generic_event_t* event);

} // namespace platform::x11
