#pragma once
// Keeping the preferences window within the screen's free area: a window too
// big for it (tall tabs on a screen with few logical pixels) is shown as a
// corner resize to fit would show it, so every button stays in reach.
class PlanetPrefs;

void fitPrefsToScreen(PlanetPrefs& form);
