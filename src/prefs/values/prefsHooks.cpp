/*
 * A single hooks table, created on first call and shared by every caller.
 */
#include "prefs/values/prefsHooks.h"

PrefsHooks& prefsHooks() {
    static PrefsHooks hooks;
    return hooks;
}
