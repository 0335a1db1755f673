/*
 * Keeps one shared map that holds, for each key, the value Save would write and the file's value
 * at that moment. rememberSaveBase fills the map. fSettingsToSave checks each key against it to
 * decide what to write and what to take back from the file.
 */
#include "prefs/values/prefsSaveBase.h"

#include "settings/globals.h"
#include "settings/iniFile.h"

#include <QMap>

namespace {

struct Base {
    QString wouldWrite;
    QString inFile;
};

QMap<QString, Base>& saveBase() {
    static QMap<QString, Base> base;
    return base;
}

// What the file holds now for each key of values, in one read.
QStringList fFileNow(const SettingValues& values, const QString& filePath) {
    QStringList keys;
    for (const auto& [key, value] : values) {
        keys.append(key);
    }
    return fGetINISettings(PLANET_SECTION, keys, filePath);
}

} // namespace

void rememberSaveBase(const SettingValues& values, const QString& filePath) {
    const QStringList inFile = fFileNow(values, filePath);
    for (qsizetype i = 0; i < values.size(); ++i) {
        saveBase().insert(values[i].first, {values[i].second, inFile[i]});
    }
}

SettingValues fSettingsToSave(const SettingValues& values, const QString& filePath,
                              SettingValues& fromFile) {
    const QStringList inFileNow = fFileNow(values, filePath);
    SettingValues toSave;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const auto& [key, value] = values[i];
        const QString& inFile = inFileNow[i];
        const auto base = saveBase().constFind(key);
        // Example: the base holds 80 and 80. The window still says 80, but the file now says 120,
        // so the key goes to fromFile with 120. Had the user set 90, or had the key no base, 90
        // would be written.
        if (base != saveBase().cend() && base->wouldWrite == value && base->inFile != inFile) {
            fromFile.append({key, inFile});
        } else {
            toSave.append({key, value});
        }
    }
    return toSave;
}
