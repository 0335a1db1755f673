/*
 * Writes a setting the program changed by itself to its section of the settings file, unless only
 * Save stores it, then calls the settings-changed hook.
 */
#include "settings/programSettings.h"

#include "settings/globals.h"
#include "settings/iniFile.h"
#include "settings/settingsKeys.h"
#include "util/objectRef.h"
#include "util/programHooks.h"

void programChangedSetting(const char* key, StoredBy storedBy) {
    const QString name = QString::fromUtf8(key);
    if (storedBy == StoredBy::NowInFile) {
        sPutINISetting(PLANET_SECTION, name, *fObject(fFindSettingKey(name)).global,
                       gblSettingsFile);
    }
    callHook(programHooks().settingChangedByProgram, name);
}
