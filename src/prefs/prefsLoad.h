#pragma once
// Filling the preferences window's controls from the settings when it loads.
class PlanetPrefs;

// Fills the eight drop-down lists with their fixed items.
void populatePrefsComboBoxes(PlanetPrefs& form);
// Loads the current settings into the controls, in the written order; each
// change runs that control's handler as a user edit does. Stops at the first
// value a control cannot take, leaving the later controls as designed.
void adjustPrefsControls(PlanetPrefs& form);
