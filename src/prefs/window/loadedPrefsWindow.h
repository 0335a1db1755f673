#pragma once
// Puts the real preferences window behind the interface the menu and start-up
// use; each call loads the window when it is not loaded.
void installLoadedPrefsWindow();
