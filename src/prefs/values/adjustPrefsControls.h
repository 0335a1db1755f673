#pragma once
// Filling the preferences window's controls from the settings when it loads.
class PrefsControls;

// Loads the current settings into the controls, in the written order; each
// change runs that control's handler as a user edit does. The first value a
// control cannot take is reported; that control stays as designed and keeps
// the stored value for Save, and the load goes on with the next control.
void adjustPrefsControls(PrefsControls& controls);
