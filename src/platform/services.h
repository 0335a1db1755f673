#pragma once
#include "platform/desktopWindows.h"
#include "platform/fileDialog.h"
#include "platform/fontDialog.h"
#include "platform/messageBox.h"
#include "platform/screenMetrics.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "platform/startAtLogin.h"

#include <memory>

namespace platform {

// The one way the program reaches the operating system. Production code gets
// the Linux implementations; tests replace any of them with doubles.
struct Services {
    std::unique_ptr<IMessageBox> messageBox;
    std::unique_ptr<IShell> shell;
    std::unique_ptr<IScreenMetrics> screenMetrics;
    std::unique_ptr<IDesktopWindows> desktopWindows;
    std::unique_ptr<ISound> sound;
    std::unique_ptr<IStartAtLogin> startAtLogin;
    std::unique_ptr<IFileDialog> fileDialog;
    std::unique_ptr<IFontDialog> fontDialog;
};

// The services in use; created with the Linux implementations on first use.
Services& services();
// Replaces all services (tests); missing members are filled with the Linux ones.
void installServices(Services replacement);
// Builds the set of Linux implementations.
Services linuxServices();

} // namespace platform
