#pragma once
// The About command: centres the about panel on the planet's monitor (the
// screen when there is none) and fades it in, bringing it back if it was
// minimised; the menu's and the preferences window's About entries run it.
void aboutClickEvent();
