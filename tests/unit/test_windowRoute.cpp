// The window system chosen at start, and what a compositor's globals say of
// its pointer reports during a drag.
#include "platform/windowRoute.h"

#include <gtest/gtest.h>

using platform::fPressFrameOf;
using platform::fRouteFor;
using platform::PressFrame;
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
        {"the user chose a platform", &RouteFacts::platformChosen, 2, WindowRoute::X11},
        {"a build without it", &RouteFacts::layerShellBuilt, 2, WindowRoute::X11},
        {"no Wayland session", &RouteFacts::waylandSession, 0, WindowRoute::X11},
        {"no Wayland plugin", &RouteFacts::waylandPlugin, 0, WindowRoute::X11},
        {"the compositor lacks it", &RouteFacts::layerShellOffered, 2, WindowRoute::X11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RouteFacts facts = fEverythingOffered();
        if (c.missing == &RouteFacts::platformChosen) {
            facts.platformChosen = true;
        } else if (c.missing) {
            facts.*c.missing = false;
        }
        EXPECT_EQ(fRouteFor(facts, c.level), c.expected);
    }
}

TEST(WindowRoute, KwinReportsAgainstTheSurfaceNowOthersAgainstThePress) {
    const struct {
        QStringList globals;
        PressFrame expected;
    } cases[] = {
        {{"wl_compositor", "zwlr_layer_shell_v1", "org_kde_plasma_shell"}, PressFrame::WhereItIs},
        {{"zwlr_layer_shell_v1", "kde_output_device_v2"}, PressFrame::WhereItIs},
        // sway offers KDE's server-side decoration protocol too.
        {{"wl_compositor", "zwlr_layer_shell_v1", "org_kde_kwin_server_decoration_manager",
          "zwlr_virtual_pointer_manager_v1"},
         PressFrame::WhereItWas},
        {{}, PressFrame::WhereItWas},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.globals.join(' ').toStdString());
        EXPECT_EQ(fPressFrameOf(c.globals), c.expected);
    }
}
