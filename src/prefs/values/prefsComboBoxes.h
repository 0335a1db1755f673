#pragma once
// The fixed items of the preferences window's drop-down lists.
class PlanetPrefs;

// Fills the eight drop-down lists with their fixed items.
void populatePrefsComboBoxes(PlanetPrefs& form);
