#pragma once
// The fixed items of the preferences window's drop-down lists.
class PrefsControls;

// Fills the eight drop-down lists with their fixed items.
void populatePrefsComboBoxes(PrefsControls& controls);
