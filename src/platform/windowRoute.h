#pragma once
// Which window system the planet's window lives on, chosen once before the
// application object exists. X11 (directly or through Xwayland) is the
// default; a Wayland layer-shell surface is the route where the compositor
// offers one, because only such a surface may place itself and sit below or
// above every window.
#include <QStringList>

namespace platform {

enum class WindowRoute { X11, LayerShell };

// While a button is held on a surface that the program moves, compositors
// report the pointer relative to different places: where the surface is now,
// or where it was when the button went down.
enum class PressFrame { WhereItIs, WhereItWas };

// What start-up learnt of the session.
struct RouteFacts {
    bool platformChosen = false;    // the user named a platform (-platform, QT_QPA_PLATFORM)
    bool layerShellBuilt = false;   // this build can make layer-shell surfaces
    bool waylandSession = false;    // WAYLAND_DISPLAY is set
    bool waylandPlugin = false;     // Qt's Wayland platform plugin is installed
    bool layerShellOffered = false; // the compositor lists zwlr_layer_shell_v1
    int layerShellVersion = 0;      // the version of it the compositor offers
    PressFrame pressFrame = PressFrame::WhereItWas;
};

// The route for a window level (0 below, 1 normal, 2 above). A normal window
// stays an X11 window: a layer has no "among the others", and an ordinary
// Wayland window cannot place itself.
WindowRoute fRouteFor(const RouteFacts& facts, int level);

// What the compositor's global names say of its pointer reports (see PressFrame).
PressFrame fPressFrameOf(const QStringList& globals);

struct RouteChoice {
    RouteFacts facts;
    WindowRoute route = WindowRoute::X11;
};

// The choice made at start; X11 with nothing known until then (and in tests).
const RouteChoice& chosenRoute();
void setChosenRoute(const RouteChoice& choice);

// Whether this build has the layer-shell route at all.
bool fLayerShellBuilt();

} // namespace platform
