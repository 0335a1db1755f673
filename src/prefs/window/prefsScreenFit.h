#pragma once
// Keeping the preferences window within the screen's free area: a window too
// big for it (tall tabs on a screen with few logical pixels) is shown as a
// corner resize to fit would show it, so every button stays in reach.
class PlanetPrefs;

void fitPrefsToScreen(PlanetPrefs& form);
// Once the window manager has framed the window, the guessed frame a fit used
// is replaced by the real one: the window keeps its shape on the real frame,
// which can take it past the area's edge.
void refitFramedPrefs(PlanetPrefs& form);
