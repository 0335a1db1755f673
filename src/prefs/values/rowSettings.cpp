/*
 * Looks up the row's setting name in the key table and returns a reference to that key's global
 * string.
 */
#include "prefs/values/rowSettings.h"

#include "prefs/model/prefsRows.h"
#include "settings/settingsKeys.h"
#include "util/objectRef.h"

QString& fRowSetting(const PrefsRow& row) {
    const SettingKey* key = row.setting ? fFindSettingKey(QString::fromUtf8(row.setting)) : nullptr;
    return *fObject(key).global;
}
