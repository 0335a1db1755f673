#pragma once
// What the Wayland session offers the planet, asked before the application
// object exists.
#include "platform/windowRoute.h"

namespace platform {

// The facts of this session; platformChosen is passed through. Without a
// Wayland session, or in a build without the layer-shell route, no
// connection is made.
RouteFacts fSessionFacts(bool platformChosen);

} // namespace platform
