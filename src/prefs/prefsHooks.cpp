#include "prefs/prefsHooks.h"

// One shared PrefsHooks, built on the first call; every caller gets the same instance.
PrefsHooks& prefsHooks() {
    static PrefsHooks hooks;
    return hooks;
}
