#pragma once
// What happens before the application object exists: the options that only
// print something, the choice of the display platform and the check that a
// display is there at all.
#include <optional>
#include <vector>

// The arguments the application object is built with: the program's own, and
// the X11 platform asked for unless the user chose one in QT_QPA_PLATFORM
// (the widget places its own window, which a Wayland client may not do, so
// inside a Wayland session it runs through XWayland).
std::vector<char*> fApplicationArguments(int argc, char** argv);

// The exit status when the process should end before it starts: after
// --help or --version (0), or without a display to show the widget on (1).
// Nothing when the widget should start.
std::optional<int> fEndBeforeStart(const std::vector<char*>& arguments);
