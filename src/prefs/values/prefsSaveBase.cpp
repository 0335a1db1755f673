#include "prefs/values/prefsSaveBase.h"

#include "settings/globals.h"
#include "settings/iniFile.h"
#include "settings/iniText.h"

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

QByteArray fFileNow(const QString& filePath) {
    return fReadIniFile(filePath).value_or(QByteArray());
}

} // namespace

void rememberSaveBase(const SettingValues& values, const QString& filePath) {
    const QByteArray content = fFileNow(filePath);
    for (const auto& [key, value] : values) {
        saveBase().insert(key, {value, fIniRead(content, PLANET_SECTION, key)});
    }
}

SettingValues fSettingsToSave(const SettingValues& values, const QString& filePath,
                              SettingValues& fromFile) {
    const QByteArray content = fFileNow(filePath);
    SettingValues toSave;
    for (const auto& [key, value] : values) {
        const auto base = saveBase().constFind(key);
        const QString inFile = fIniRead(content, PLANET_SECTION, key);
        if (base != saveBase().cend() && base->wouldWrite == value && base->inFile != inFile) {
            fromFile.append({key, inFile});
        } else {
            toSave.append({key, value});
        }
    }
    return toSave;
}
