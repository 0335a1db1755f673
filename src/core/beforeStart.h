#pragma once
// What happens before the application object exists: the options that only
// print something, the choice of the display platform and the check that a
// display is there at all.
#include <optional>
#include <vector>

// The arguments the application object is built with: the program's own, and
// the window system chosen for them unless the user named one (-platform,
// QT_QPA_PLATFORM). The widget places its own window, which an ordinary
// Wayland client may not do: it is a layer-shell surface where the build, the
// compositor and the stored level (below or above) allow one, else an X11
// window (through Xwayland inside a Wayland session). Where X11 is not to be
// had (no X server answers, or the user named Wayland) every level is a
// layer surface, and stderr says so once. The choice is kept for the program
// (platform::chosenRoute).
std::vector<char*> fApplicationArguments(int argc, char** argv);

// The exit status when the process should end before it starts: after
// --help or --version (0), or without a display to show the widget on (1).
// Nothing when the widget should start.
std::optional<int> fEndBeforeStart(const std::vector<char*>& arguments);
