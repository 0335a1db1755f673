/*
 * Keeps one process-wide Services in a function-local static. Whenever services() or
 * installServices() runs, every slot still empty is filled from linuxServices(); a slot already
 * set keeps its own implementation.
 */
#include "platform/services.h"

namespace platform {

namespace {
Services& current() {
    static Services s;
    return s;
}

template <class T> void fillSlot(std::unique_ptr<T>& slot, std::unique_ptr<T>& replacement) {
    if (!slot) {
        slot = std::move(replacement);
    }
}

void fillMissing(Services& s) {
    if (s.messageBox && s.shell && s.screenMetrics && s.desktopWindows && s.sound &&
        s.startAtLogin && s.fileDialog && s.fontDialog) {
        return;
    }
    // Built whole, and only when some slot is empty. The members not moved out are destroyed when
    // it leaves scope.
    Services linux = linuxServices();
    fillSlot(s.messageBox, linux.messageBox);
    fillSlot(s.shell, linux.shell);
    fillSlot(s.screenMetrics, linux.screenMetrics);
    fillSlot(s.desktopWindows, linux.desktopWindows);
    fillSlot(s.sound, linux.sound);
    fillSlot(s.startAtLogin, linux.startAtLogin);
    fillSlot(s.fileDialog, linux.fileDialog);
    fillSlot(s.fontDialog, linux.fontDialog);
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
