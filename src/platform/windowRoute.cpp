#include "platform/windowRoute.h"

#include <algorithm>

namespace platform {

namespace {
RouteChoice& routeSlot() {
    static RouteChoice choice;
    return choice;
}
} // namespace

WindowRoute fRouteFor(const RouteFacts& facts, int level) {
    const bool layered = level == 0 || level == 2;
    const bool offered = facts.layerShellBuilt && facts.waylandSession && facts.waylandPlugin &&
                         facts.layerShellOffered;
    return !facts.platformChosen && offered && layered ? WindowRoute::LayerShell : WindowRoute::X11;
}

// KWin reports the pointer against the surface's place at the moment of each
// event; the wlroots compositors keep the place the press was made on until
// the button goes up. KWin is the one that announces its own org_kde_kwin_*
// globals.
PressFrame fPressFrameOf(const QStringList& globals) {
    const bool kwin = std::any_of(globals.cbegin(), globals.cend(), [](const QString& name) {
        return name.startsWith(QLatin1String("org_kde_kwin_"));
    });
    return kwin ? PressFrame::WhereItIs : PressFrame::WhereItWas;
}

const RouteChoice& chosenRoute() {
    return routeSlot();
}

void setChosenRoute(const RouteChoice& choice) {
    routeSlot() = choice;
}

bool fLayerShellBuilt() {
#ifdef PLANET_LAYER_SHELL
    return true;
#else
    return false;
#endif
}

} // namespace platform
