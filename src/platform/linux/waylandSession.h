#pragma once
// What the Wayland session offers the planet, asked before the application
// object exists.
#include "platform/windowRoute.h"

namespace platform {

// The route for the stored level in this session, and the facts it was
// chosen by. Without a Wayland session, where the user named X11 or another
// platform, or in a build without the layer-shell route, no connection is
// made. Whether an X server answers is asked only where that decides the
// route: a connection may start an Xwayland the planet would not use.
RouteChoice fChooseRoute(NamedPlatform named, int level);

} // namespace platform
