#pragma once
// Bringing up the preferences window for the menu and for the first start.

// Shows the preferences window where it was last, or, when it has no place of
// its own yet and would not fit right of the widget, just left of the widget.
// A window already showing is left alone.
void makeProgramPreferencesAvailable();
