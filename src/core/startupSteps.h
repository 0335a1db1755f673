#pragma once
// The steps of start-up that build and show the planet form.

// Makes the host (once) and its two forms on the first display.
void createFormOnCurrentDisplay();
// Places the planet form where it was last left and shows it.
void makeVisibleFormElements();
// Puts the planet form above, among or below the other windows, as gblWindowLevel says.
void setWindowZordering();
