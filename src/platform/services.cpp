#include "platform/services.h"

namespace platform {

namespace {
Services& current() {
    static Services s;
    return s;
}

void fillMissing(Services& s) {
    if (s.messageBox && s.shell && s.screenMetrics && s.desktopWindows && s.sound &&
        s.startAtLogin) {
        return;
    }
    Services linux = linuxServices();
    if (!s.messageBox) {
        s.messageBox = std::move(linux.messageBox);
    }
    if (!s.shell) {
        s.shell = std::move(linux.shell);
    }
    if (!s.screenMetrics) {
        s.screenMetrics = std::move(linux.screenMetrics);
    }
    if (!s.desktopWindows) {
        s.desktopWindows = std::move(linux.desktopWindows);
    }
    if (!s.sound) {
        s.sound = std::move(linux.sound);
    }
    if (!s.startAtLogin) {
        s.startAtLogin = std::move(linux.startAtLogin);
    }
}
} // namespace

Services& services() {
    Services& s = current();
    fillMissing(s);
    return s;
}

void installServices(Services replacement) {
    current() = std::move(replacement);
    fillMissing(current());
}

} // namespace platform
