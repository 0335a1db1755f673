#include "core/beforeStart.h"

#include "planetVersion.h"
#include "platform/linux/waylandSession.h"
#include "platform/linux/x11Reachable.h"
#include "platform/programRestart.h"
#include "platform/windowRoute.h"
#include "settings/globals.h"
#include "settings/settingsFile.h"
#include "settings/settingsKeyNames.h"
#include "settings/windowLevel.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {
constexpr const char* USAGE = "Usage: planet [unhide]\n"
                              "A planet on your desktop. Right-click it for every command.\n"
                              "\n"
                              "  unhide      show the running widget again if it is hidden\n"
                              "  --help      show this text and end\n"
                              "  --version   show the version and end\n";

char* fLiteral(const char* text) {
    return const_cast<char*>(text); // Qt reads its arguments, never writes into them
}

std::string_view fFirstArgument(const std::vector<char*>& arguments) {
    return arguments.size() > 1 && arguments[1] ? std::string_view(arguments[1])
                                                : std::string_view();
}

// The platform Qt will use: the one named on the command line, else the
// user's QT_QPA_PLATFORM.
std::string_view fPlatform(const std::vector<char*>& arguments) {
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] && std::strcmp(arguments[i], "-platform") == 0 && arguments[i + 1]) {
            return arguments[i + 1];
        }
    }
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    return chosen ? std::string_view(chosen) : std::string_view();
}
} // namespace

namespace {
// The window level, read before anything else of the settings: it decides the
// window system.
int fLevelAtStart() {
    return fWindowLevel(fStoredBeforeStartUp(QLatin1String(KEY_WINDOW_LEVEL), fSettingsFilePath()));
}
} // namespace

std::vector<char*> fApplicationArguments(int argc, char** argv) {
    platform::rememberStartArguments(argc, argv);
    std::vector<char*> arguments(argv, argv + argc);
    const platform::RouteChoice choice =
        platform::fChooseRoute(platform::fNamedPlatform(fPlatform(arguments)), fLevelAtStart());
    platform::setChosenRoute(choice);
    if (const char* asked = platform::fPlatformToAsk(choice)) {
        arguments.push_back(fLiteral("-platform"));
        arguments.push_back(fLiteral(asked));
    }
    // An empty view may hold no pointer at all, which fwrite must not be given.
    if (const std::string_view note = platform::fRouteNote(choice); !note.empty()) {
        std::fwrite(note.data(), 1, note.size(), stderr);
    }
    arguments.push_back(nullptr); // argv ends with a null pointer
    return arguments;
}

std::optional<int> fEndBeforeStart(const std::vector<char*>& arguments) {
    const std::string_view first = fFirstArgument(arguments);
    if (first == "--help") {
        std::fputs(USAGE, stdout);
        return 0;
    }
    if (first == "--version") {
        std::printf("planet %d.%d.%d\n", PLANET_VERSION_MAJOR, PLANET_VERSION_MINOR,
                    PLANET_VERSION_REVISION);
        return 0;
    }
    if (fPlatform(arguments) == "xcb" && !platform::x11::fDisplayReachable()) {
        std::fputs("planet: no X display: set DISPLAY, or start it inside an X11 or XWayland "
                   "session\n",
                   stderr);
        return 1;
    }
    return std::nullopt;
}
