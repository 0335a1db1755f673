#pragma once
// The steps of start-up that build and show the planet form.

// Makes the host (once) and its two forms on the first display.
void createFormOnCurrentDisplay();
// Places the planet form where it was last left and shows it.
void makeVisibleFormElements();
// Puts the planet form above, among or below the other windows, as gblWindowLevel
// says; a text that names no level (fStoredWindowLevel) leaves it as it is.
// Never restarts the program: start-up runs it before the settings take their
// defaults, and a changed level is restartForWindowLevel's.
void setWindowZordering();
