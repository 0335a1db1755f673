/*
 * Gathers what decides the window route before Qt starts: whether the environment names a Wayland
 * session, whether Qt's Wayland platform plugin is on disk, and, in a layer-shell build, which
 * globals the compositor announces. fChooseRoute hands these facts to fRouteFor. Only when that
 * picks X11 for a Wayland session where no platform was named does it check whether an X display
 * answers, and then it decides again.
 */
#include "platform/linux/waylandSession.h"

#include "platform/linux/x11Reachable.h"

#include <QDir>
#include <QLibraryInfo>
#include <cstdlib>

#ifdef PLANET_LAYER_SHELL
#include <cstring>
#include <wayland-client.h>
#endif

namespace platform {

namespace {
// Without the plugin Qt would abort at start, so the route needs it on disk.
bool fWaylandPluginInstalled() {
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/platforms"));
    // Any file matching libqwayland*.so counts as the plugin. A missing or unreadable folder gives
    // an empty list, so false.
    return !platforms.entryList({QStringLiteral("libqwayland*.so")}, QDir::Files).isEmpty();
}

#ifdef PLANET_LAYER_SHELL
// What the route needs of the compositor's globals.
struct Globals {
    int layerShellVersion = 0;
    bool relativePointer = false;
};

void addGlobal(void* data, wl_registry*, uint32_t, const char* interface, uint32_t version) {
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, "zwlr_layer_shell_v1") == 0) {
        // The version is kept, not just whether the interface is there. A later announcement of
        // the same interface overwrites it.
        globals->layerShellVersion = static_cast<int>(version);
    } else if (std::strcmp(interface, "zwp_relative_pointer_manager_v1") == 0) {
        globals->relativePointer = true;
    }
}

void removeGlobal(void*, wl_registry*, uint32_t) {}

// The compositor's globals: one round trip on a connection of our own,
// closed again before Qt opens its own.
Globals fCompositorGlobals() {
    Globals globals;
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        return globals;
    }
    static const wl_registry_listener listener{addGlobal, removeGlobal};
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &globals);
    // A failed round trip counts as a compositor offering nothing, even if some globals arrived
    // before the failure.
    if (wl_display_roundtrip(display) < 0) {
        globals = {};
    }
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return globals;
}
#endif

// A variable set to an empty value counts as unset.
bool fVariableSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

RouteFacts fSessionFacts(NamedPlatform named) {
    RouteFacts facts;
    facts.platform = named;
    facts.layerShellBuilt = fLayerShellBuilt();
    facts.waylandSession = fVariableSet("WAYLAND_DISPLAY");
    // A named X11 or other platform, or no WAYLAND_DISPLAY, stops here. The plugin and compositor
    // facts are then never filled in.
    if (named == NamedPlatform::X11 || named == NamedPlatform::Other || !facts.waylandSession) {
        return facts;
    }
    facts.waylandPlugin = fWaylandPluginInstalled();
#ifdef PLANET_LAYER_SHELL
    if (facts.waylandPlugin) {
        const Globals globals = fCompositorGlobals();
        facts.layerShellOffered = globals.layerShellVersion > 0;
        facts.layerShellVersion = globals.layerShellVersion;
        facts.relativePointerOffered = globals.relativePointer;
    }
#endif
    return facts;
}
} // namespace

RouteChoice fChooseRoute(NamedPlatform named, int level) {
    RouteChoice choice;
    choice.facts = fSessionFacts(named);
    choice.route = fRouteFor(choice.facts, level);
    if (choice.route == WindowRoute::X11 && named == NamedPlatform::None &&
        choice.facts.waylandSession) {
        choice.facts.x11Reachable = fVariableSet("DISPLAY") && x11::fDisplayReachable();
        choice.route = fRouteFor(choice.facts, level);
    }
    return choice;
}

} // namespace platform
