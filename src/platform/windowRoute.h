#pragma once
// Which window system the planet's window lives on, chosen once before the
// application object exists. X11 (directly or through Xwayland) is the
// default; a Wayland layer-shell surface is the route where the compositor
// offers one, because only such a surface may place itself and sit below or
// above every window.
#include <string_view>

namespace platform {

enum class WindowRoute { X11, LayerShell };

// The platform the user named for Qt (-platform, QT_QPA_PLATFORM), as far as
// the route cares: X11, a Wayland one, some other (offscreen, eglfs...), or none.
enum class NamedPlatform { None, X11, Wayland, Other };

// Qt takes a list ("wayland;xcb") and tries its names in turn, each perhaps
// with options after a colon ("xcb:..."); the first name is the user's wish.
NamedPlatform fNamedPlatform(std::string_view named);

// What start-up learnt of the session.
struct RouteFacts {
    NamedPlatform platform = NamedPlatform::None; // what the user named, if anything
    bool layerShellBuilt = false;                 // this build can make layer-shell surfaces
    bool waylandSession = false;                  // WAYLAND_DISPLAY is set
    bool waylandPlugin = false;                   // Qt's Wayland platform plugin is installed
    bool layerShellOffered = false;               // the compositor lists zwlr_layer_shell_v1
    int layerShellVersion = 0;                    // the version of it the compositor offers
    bool x11Reachable = true; // not known to be missing: DISPLAY set, a server answers
    // The compositor reports the pointer's own motion (relative pointer), by
    // which a drag tells what place of the surface a position is against.
    bool relativePointerOffered = false;
};

// The route for a window level (0 below, 1 normal, 2 above). A normal window
// stays an X11 window: a layer has no "among the others", and an ordinary
// Wayland window cannot place itself. Where X11 is not to be had (the user
// named a Wayland platform, or no X server answers) every level takes the
// layer-shell route; a user who named X11 or another platform keeps it.
WindowRoute fRouteFor(const RouteFacts& facts, int level);

// Whether every level is a layer surface here (see fRouteFor).
bool fLayerShellAtEveryLevel(const RouteFacts& facts);

// The level a layer surface takes for a window level: "normal" is the top
// layer where every level is a layer surface, for a planet in the bottom
// layer of a tiling desktop is covered by every window, and an ordinary
// Wayland window cannot keep its place. Other levels stay as they are.
int fLayerLevelFor(const RouteFacts& facts, int level);

struct RouteChoice {
    RouteFacts facts;
    WindowRoute route = WindowRoute::X11;
};

// The platform Qt is asked for: none where the user named one; Wayland for the
// layer-shell route, and for an ordinary Wayland window where neither a layer
// surface nor X11 is to be had; else X11.
const char* fPlatformToAsk(const RouteChoice& choice);

// What the user is told once at start of a route other than the usual one;
// empty when there is nothing to say.
std::string_view fRouteNote(const RouteChoice& choice);

// The choice made at start; X11 with nothing known until then (and in tests).
const RouteChoice& chosenRoute();
void setChosenRoute(const RouteChoice& choice);

// Whether this build has the layer-shell route at all.
bool fLayerShellBuilt();

} // namespace platform
