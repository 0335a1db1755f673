#pragma once
// The tables a preferences window is built from, handed to whatever walks them.
#include "prefs/model/prefsTab.h"

#include <span>

struct PrefsTables {
    std::span<const PrefsTab> tabs;
    // Every row of the window: the pages' in tab order, then the button row's.
    std::span<const PrefsRow* const> rows;
};
