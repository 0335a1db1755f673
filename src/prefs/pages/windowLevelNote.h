#pragma once
// The Window page's level list promises what the window manager can keep; on
// a desktop that cannot, its note says so.

class PrefsControls;

inline constexpr const char* WINDOW_LEVELS_UNSUPPORTED =
    "This desktop does not support window levels.";

// Asks the window manager once, when the window is built.
void noteWindowLevelSupport(PrefsControls& controls);
