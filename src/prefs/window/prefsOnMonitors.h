#pragma once
// The preferences window on the desktop's monitors: by the rule that places
// the widget, wholly on one monitor, when it opens and when a monitor goes.
class IPrefsWindow;

// Brings the window wholly onto one monitor unless they show all of it.
void keepPrefsOnMonitors(IPrefsWindow& prefs);
// After a monitor came, went or changed: the shown window comes back with the
// widget; a hidden one is placed when it next opens.
void prefsScreenChanged();
