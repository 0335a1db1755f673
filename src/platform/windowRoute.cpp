#include "platform/windowRoute.h"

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
// the button goes up. KWin is known by globals of Plasma's own, which it alone
// offers (others, sway among them, offer some org_kde_kwin_* ones too).
PressFrame fPressFrameOf(const QStringList& globals) {
    const bool kwin = globals.contains(QStringLiteral("org_kde_plasma_shell")) ||
                      globals.contains(QStringLiteral("kde_output_device_v2"));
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
