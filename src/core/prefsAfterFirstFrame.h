#pragma once
// The preferences window is loaded hidden after the planet's first frame, so
// that the planet is what a user sees first.

// Loads it once the planet form's first paint is done: when that paint showed
// something, after its frame has reached the screen (and after whatever else
// waits for that frame); when it showed nothing (no picture to show), at once.
// A planet form that is not shown has no paint to wait for: loads it now.
void loadPrefsAfterFirstFrame();
