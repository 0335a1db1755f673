#pragma once
// Filling the preferences window's controls from the settings when it loads.
#include <span>

class PrefsControls;

// The two steps of the load that are not one control's: the window font from
// the four font keys, and a locked widget's place shown in the position boxes.
inline constexpr const char* LOAD_WINDOW_FONT = "windowFont";
inline constexpr const char* LOAD_LOCKED_POSITION = "lockedPosition";

// The order the load fills the controls in: the names of rows, each loaded by
// its kind from its setting, and the two steps above.
std::span<const char* const> prefsLoadOrder();

// Loads the current settings into the controls, in the written order; each
// change runs that control's handler as a user edit does. The first value a
// control cannot take is reported; that control stays as designed and keeps
// the stored value for Save, and the load goes on with the next control.
void adjustPrefsControls(PrefsControls& controls);
