#pragma once
// Whether an X server (a real one or XWayland) answers at $DISPLAY, asked
// before any toolkit is started, which would end the process without one.
namespace platform::x11 {

bool fDisplayReachable();

} // namespace platform::x11
