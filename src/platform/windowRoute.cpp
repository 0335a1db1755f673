/*
 * Chooses the window route from the facts learnt at start and keeps the choice in one static slot,
 * which chosenRoute and setChosenRoute share. Three tests build the answers. Wayland is usable
 * with a session, the plugin, and no platform named other than a Wayland one. Layer shell adds the
 * build and the compositor's offer. X11 is missing when Wayland was named or no X server answers.
 */
#include "platform/windowRoute.h"

namespace platform {

namespace {
RouteChoice& routeSlot() {
    static RouteChoice choice;
    return choice;
}
} // namespace

namespace {
bool fWaylandUsable(const RouteFacts& facts) {
    return facts.waylandSession && facts.waylandPlugin &&
           (facts.platform == NamedPlatform::None || facts.platform == NamedPlatform::Wayland);
}

bool fLayerShellUsable(const RouteFacts& facts) {
    return fWaylandUsable(facts) && facts.layerShellBuilt && facts.layerShellOffered;
}

bool fX11Missing(const RouteFacts& facts) {
    return facts.platform == NamedPlatform::Wayland || !facts.x11Reachable;
}
} // namespace

NamedPlatform fNamedPlatform(std::string_view named) {
    // find_first_of gives npos when there is no separator, and substr then takes the whole text.
    // So "wayland-egl:opt;xcb" yields "wayland-egl", while a text that starts with a separator, as
    // ";xcb", counts as Other.
    const std::string_view first = named.substr(0, named.find_first_of(";:"));
    if (first.empty()) {
        return named.empty() ? NamedPlatform::None : NamedPlatform::Other;
    }
    if (first == "xcb") {
        return NamedPlatform::X11;
    }
    // wayland, wayland-egl, wayland-brcm: the same plugin with other buffers.
    return first.starts_with("wayland") ? NamedPlatform::Wayland : NamedPlatform::Other;
}

WindowRoute fRouteFor(const RouteFacts& facts, int level) {
    // Example: level 1 with an X server answering and nothing named stays X11 even where layer
    // shell is usable. With Wayland named, level 1 is layered as well.
    const bool layered = level == 0 || level == 2 || fX11Missing(facts);
    return fLayerShellUsable(facts) && layered ? WindowRoute::LayerShell : WindowRoute::X11;
}

bool fLayerShellAtEveryLevel(const RouteFacts& facts) {
    return fLayerShellUsable(facts) && fX11Missing(facts);
}

int fLayerLevelFor(const RouteFacts& facts, int level) {
    return level == 1 && fLayerShellAtEveryLevel(facts) ? 2 : level;
}

const char* fPlatformToAsk(const RouteChoice& choice) {
    if (choice.facts.platform != NamedPlatform::None) {
        return nullptr;
    }
    // Where neither layer shell nor an X server is to be had but Wayland is usable, Wayland is the
    // only window system left to ask for.
    const bool wayland = choice.route == WindowRoute::LayerShell ||
                         (fWaylandUsable(choice.facts) && !choice.facts.x11Reachable);
    return wayland ? "wayland" : "xcb";
}

std::string_view fRouteNote(const RouteChoice& choice) {
    if (fLayerShellAtEveryLevel(choice.facts)) {
        return "planet: X11 is not used in this session, so the planet is a layer-shell surface "
               "at every window level; \"Normal\" keeps it in the top layer, above windows, "
               "where it keeps its place and stays in reach\n";
    }
    if (choice.facts.platform == NamedPlatform::None && fWaylandUsable(choice.facts) &&
        !choice.facts.x11Reachable) {
        return "planet: no X display and no layer shell in this session: the planet is an "
               "ordinary Wayland window, placed and stacked by the compositor\n";
    }
    return {};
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
