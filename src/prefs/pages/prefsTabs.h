#pragma once
// The table of the eight tabs of the preferences window, in the left-to-right
// order of their buttons, and the rows of all their pages.
#include "prefs/model/prefsTab.h"

#include <QString>
#include <span>

std::span<const PrefsTab> prefsTabs();
// The tab of a key, matched exactly; nullptr when none.
const PrefsTab* fFindPrefsTab(const char* key);
// The About tab, the last button, whose right edge ends the row.
const PrefsTab& fAboutTab();
// Every row of the window: the pages' in tab order, then the button row's.
std::span<const PrefsRow* const> fAllPrefsRows();
// The row of a control, matched exactly; nullptr when none.
const PrefsRow* fFindPrefsRow(const char* name);
// The order showLastTab compares the stored key with the keys.
std::span<const char* const> showLastTabOrder();
