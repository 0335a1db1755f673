// The window system chosen at start.
#include "platform/windowRoute.h"

#include <gtest/gtest.h>

using platform::fRouteFor;
using platform::RouteChoice;
using platform::RouteFacts;
using platform::WindowRoute;

namespace {
RouteFacts fEverythingOffered() {
    RouteFacts facts;
    facts.layerShellBuilt = true;
    facts.waylandSession = true;
    facts.waylandPlugin = true;
    facts.layerShellOffered = true;
    return facts;
}
} // namespace

TEST(WindowRoute, LayerShellOnlyWhenEverythingOffersItAndTheLevelIsALayer) {
    const struct {
        const char* name;
        bool RouteFacts::*missing; // one fact turned off; none for all of them
        int level;
        WindowRoute expected;
    } cases[] = {
        {"below", nullptr, 0, WindowRoute::LayerShell},
        {"above", nullptr, 2, WindowRoute::LayerShell},
        {"normal has no layer", nullptr, 1, WindowRoute::X11},
        {"an unknown level is normal", nullptr, 7, WindowRoute::X11},
        {"a build without it", &RouteFacts::layerShellBuilt, 2, WindowRoute::X11},
        {"no Wayland session", &RouteFacts::waylandSession, 0, WindowRoute::X11},
        {"no Wayland plugin", &RouteFacts::waylandPlugin, 0, WindowRoute::X11},
        {"the compositor lacks it", &RouteFacts::layerShellOffered, 2, WindowRoute::X11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RouteFacts facts = fEverythingOffered();
        if (c.missing) {
            facts.*c.missing = false;
        }
        EXPECT_EQ(fRouteFor(facts, c.level), c.expected);
    }
}

// The platform the user named (QT_QPA_PLATFORM, or -platform, which Qt reads
// the same way), whether an X server answers and whether the compositor offers
// layer shell, against the level: the route, the platform Qt is asked for
// (none: the user's stands), the layer a normal level takes and whether the
// user is told at start.
TEST(WindowRoute, OnlyANamedX11ForcesX11AndAWaylandWithoutXIsALayerAtEveryLevel) {
    constexpr auto L = WindowRoute::LayerShell;
    constexpr auto X = WindowRoute::X11;
    const struct {
        const char* named;
        bool x11;
        bool layerShell;
        int level;
        WindowRoute route;
        const char* asked;
        int layerLevel; // what setWindowLevel makes of the level on a layer surface
        bool told;
    } cases[] = {
        {"", true, true, 0, L, "wayland", 0, false},
        {"", true, true, 1, X, "xcb", 1, false},
        {"", false, true, 0, L, "wayland", 0, true},
        {"", false, true, 1, L, "wayland", 2, true},
        {"", false, true, 2, L, "wayland", 2, true},
        {"", false, true, 7, L, "wayland", 7, true},
        {"", false, false, 1, X, "wayland", 1, true}, // an ordinary Wayland window
        {"", true, false, 0, X, "xcb", 0, false},
        {"xcb", true, true, 0, X, nullptr, 0, false},
        {"xcb", false, true, 2, X, nullptr, 2, false},
        {"xcb;wayland", true, true, 0, X, nullptr, 0, false},
        {"xcb:no-glx", true, true, 2, X, nullptr, 2, false},
        {"wayland", true, true, 1, L, nullptr, 2, true},
        {"wayland", true, true, 0, L, nullptr, 0, true},
        {"wayland;xcb", true, true, 1, L, nullptr, 2, true},
        {"wayland-egl", true, true, 2, L, nullptr, 2, true},
        {"wayland", true, false, 0, X, nullptr, 0, false},
        {"offscreen", true, true, 0, X, nullptr, 0, false},
        {"eglfs;wayland", false, true, 0, X, nullptr, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.named << "\" x11 " << c.x11 << " layer shell "
                                        << c.layerShell << " level " << c.level);
        RouteFacts facts = fEverythingOffered();
        facts.platform = platform::fNamedPlatform(c.named);
        facts.x11Reachable = c.x11;
        facts.layerShellOffered = c.layerShell;
        const RouteChoice choice{facts, fRouteFor(facts, c.level)};
        EXPECT_EQ(choice.route, c.route);
        EXPECT_STREQ(platform::fPlatformToAsk(choice), c.asked);
        EXPECT_EQ(platform::fLayerLevelFor(facts, c.level), c.layerLevel);
        EXPECT_EQ(!platform::fRouteNote(choice).empty(), c.told);
    }
}
