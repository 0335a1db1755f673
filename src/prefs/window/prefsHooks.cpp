#include "prefs/window/prefsHooks.h"

#include "prefs/values/prefsFollowProgram.h"
#include "prefs/window/planetPrefs.h"
#include "util/programHooks.h"

void installPrefsHooks() {
    programHooks().settingChangedByProgram = [](const QString& key) {
        // A window not loaded yet reads every setting when it loads.
        if (prefsFormLoaded() && prefsForm().prefsLoaded) {
            followProgramSetting(prefsForm().controls(), key);
        }
    };
}
