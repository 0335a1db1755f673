#pragma once
// The steps of start-up that build and show the planet form.

// Makes the host (once) and its two forms on the first display.
void createFormOnCurrentDisplay();
// Places the planet form where it was last left and shows it.
void makeVisibleFormElements();
// Decodes and scales the planet's picture at the size and opacity start-up
// has set, once the window is shown: its first paint then only blits, and the
// full-size picture is gone before the frame and the preferences window are
// made.
void preparePlanetPicture();
// Puts the planet form above, among or below the other windows, as gblWindowLevel
// says; a text that names no level (fStoredWindowLevel) leaves it as it is.
// Never restarts the program: start-up runs it before the settings take their
// defaults, and a changed level is restartForWindowLevel's.
void setWindowZordering();
