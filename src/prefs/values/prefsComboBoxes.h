#pragma once
// Filling the preferences window's drop-down lists with the items their rows name.
class PrefsControls;
struct PrefsTables;

// Fills every list with its fixed items; the stored value is an item's index.
void populatePrefsComboBoxes(PrefsControls& controls, const PrefsTables& tables);
