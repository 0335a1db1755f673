#include "settings/settingsFile.h"

#include "settings/globals.h"
#include "settings/iniFile.h"
#include "settings/iniText.h"
#include "settings/settingsKeys.h"
#include "util/errorReport.h"
#include "util/fileHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr int CSIDL_APPDATA = 26;

void createFolder(const QString& folder) {
    // The config folder itself may be missing on a fresh account: make the whole path.
    if (!QDir().mkpath(folder)) {
        raiseError(75, QStringLiteral("Path/File access error"));
    }
}

void createEmptyFile(const QString& path) {
    // Append mode creates the file and can never empty one that only looked
    // missing because it could not be read.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        raiseError(75, QStringLiteral("Path/File access error"));
    }
}

QString fReadValue(const SettingKey& key, const QByteArray& content, const QString& section) {
    const QString& from = key.read == ReadRule::FromPlanetSection ? PLANET_SECTION : section;
    return fIniRead(content, from, QLatin1String(key.name));
}

} // namespace

QString fSettingsFilePath() {
    return fSpecialFolder(CSIDL_APPDATA) + QStringLiteral("/planet/settings.ini");
}

void getToolSettingsFile() {
    guardProc("getToolSettingsFile", "Form modMain", [] {
        gblSettingsFile = fSettingsFilePath();
        gblSettingsDir = QFileInfo(gblSettingsFile).path();
        if (!fDirExists(gblSettingsDir)) {
            createFolder(gblSettingsDir);
        }
        if (!fFExists(gblSettingsFile)) {
            createEmptyFile(gblSettingsFile);
        }
    });
}

void readSettingsFile(const QString& section, const QString& filePath) {
    guardProc("readSettingsFile", "Module common2", [&] {
        if (!fFExists(filePath)) {
            return;
        }
        // One snapshot of the file for every key, so all values come from one version.
        const QByteArray content = fReadIniFile(filePath).value_or(QByteArray());
        for (const SettingKey& key : settingsKeys()) {
            if (key.readBySettingsFile()) {
                *key.global = fReadValue(key, content, section);
            } else if (key.read == ReadRule::SetToZero) {
                *key.global = QStringLiteral("0");
            }
        }
    });
}

void validateInputs() {
    guardProc("validateInputs", "form modMain", [] {
        for (const SettingKey& key : settingsKeys()) {
            if (key.defaultValue && key.global->isEmpty()) {
                *key.global = QLatin1String(key.defaultValue);
            }
        }
    });
}
