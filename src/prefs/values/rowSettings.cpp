#include "prefs/values/rowSettings.h"

#include "prefs/pages/prefsRows.h"
#include "settings/settingsKeys.h"
#include "util/errorReport.h"

QString& fRowSetting(const PrefsRow& row) {
    const SettingKey* key = row.setting ? fFindSettingKey(QString::fromUtf8(row.setting)) : nullptr;
    if (!key) {
        raiseError(91, QStringLiteral("Object variable or With block variable not set"));
    }
    return *key->global;
}
