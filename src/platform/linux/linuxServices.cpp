// The production set of services: the Linux desktop.
#include "platform/linux/canberraSound.h"
#include "platform/linux/linuxMessageBox.h"
#include "platform/linux/linuxScreenMetrics.h"
#include "platform/linux/linuxShell.h"
#include "platform/linux/qtFileDialog.h"
#include "platform/linux/qtFontDialog.h"
#include "platform/linux/x11DesktopWindows.h"
#include "platform/linux/xdgStartAtLogin.h"
#include "platform/services.h"
#include "platform/windowRoute.h"

#ifdef PLANET_LAYER_SHELL
#include "platform/linux/layerShell/layerShellDesktopWindows.h"
#endif

namespace platform {

// Builds one of each service for the Linux desktop; only the window service depends on the build
// and on the chosen route.
Services linuxServices() {
    Services s;
    s.messageBox = std::make_unique<LinuxMessageBox>();
    s.shell = std::make_unique<LinuxShell>();
    s.screenMetrics = std::make_unique<LinuxScreenMetrics>();
#ifdef PLANET_LAYER_SHELL
    // With layer-shell support built in, the chosen route decides the window service; its facts
    // give the protocol version and whether relative pointer motion is offered, both needed at
    // construction.
    if (chosenRoute().route == WindowRoute::LayerShell) {
        s.desktopWindows = std::make_unique<LayerShellDesktopWindows>(
            chosenRoute().facts.layerShellVersion, chosenRoute().facts.relativePointerOffered);
    } else {
        // Any other route uses the X11 window service.
        s.desktopWindows = std::make_unique<X11DesktopWindows>();
    }
#else
    // Without layer-shell support built in, X11 is the only choice.
    s.desktopWindows = std::make_unique<X11DesktopWindows>();
#endif
    s.sound = std::make_unique<CanberraSound>();
    s.startAtLogin = std::make_unique<XdgStartAtLogin>();
    s.fileDialog = std::make_unique<QtFileDialog>();
    s.fontDialog = std::make_unique<QtFontDialog>();
    return s;
}

} // namespace platform
