/*
 * Locates the settings file in the user's config folder, creating the folder and the file when
 * they are missing, and loads the table's start-up keys into their globals. The start-up keys are
 * grouped by the section each is read from, so each section costs one fGetINISettings call, and
 * the values are then handed out in table order. validateInputs fills any global that is still
 * empty with its default.
 */
#include "settings/settingsFile.h"

#include "settings/globals.h"
#include "settings/iniFile.h"
#include "settings/settingsKeys.h"
#include "settings/settingsPlace.h"
#include "util/errorReport.h"
#include "util/fileHelpers.h"

#include <QFileInfo>
#include <QMap>

namespace {

constexpr int CSIDL_APPDATA = 26;

void raiseAccessError() {
    raiseError(75, QStringLiteral("Path/File access error"));
}

// A key marked FromPlanetSection is read from PLANET_SECTION whatever section the caller names.
const QString& fReadSection(const SettingKey& key, const QString& section) {
    return key.read == ReadRule::FromPlanetSection ? PLANET_SECTION : section;
}

// The keys readSettingsFile reads, by the section each is read from.
QMap<QString, QStringList> fStartUpKeysBySection(const QString& section) {
    QMap<QString, QStringList> keysBySection;
    for (const SettingKey& key : settingsKeys()) {
        if (key.readBySettingsFile()) {
            // The list is built in table order with the same test that readSettingsFile's loop
            // uses, so each section's list lines up with the order in which that loop takes values
            // back.
            keysBySection[fReadSection(key, section)].append(QLatin1String(key.name));
        }
    }
    return keysBySection;
}

} // namespace

QString fSettingsFilePath() {
    return fSpecialFolder(CSIDL_APPDATA) + QStringLiteral("/planet/settings.ini");
}

void getToolSettingsFile() {
    guardProc("getToolSettingsFile", "Form modMain", [] {
        const QString configFolder = fSpecialFolder(CSIDL_APPDATA);
        if (configFolder.isEmpty()) {
            sayNoSettingsFolder(QStringLiteral("HOME is not set and the user has no home folder"));
            raiseAccessError();
        }
        gblSettingsFile = fSettingsFilePath();
        gblSettingsDir = QFileInfo(gblSettingsFile).path();
        // The config folder itself may be missing on a fresh account: make the whole path.
        if (!fDirExists(gblSettingsDir) && !fMakeSettingsFolder(gblSettingsDir)) {
            raiseAccessError();
        }
        if (!fFExists(gblSettingsFile) && !fMakeSettingsFile(gblSettingsFile)) {
            raiseAccessError();
        }
        // The lock file is tightened along with the folder and the file, before the checks on
        // whether others may write to them.
        for (const QString& made :
             {gblSettingsDir, gblSettingsFile, gblSettingsFile + QStringLiteral(".lock")}) {
            tightenForOwner(made);
        }
        warnIfOthersMayWrite(gblSettingsDir);
        warnIfOthersMayWrite(gblSettingsFile);
    });
}

void readSettingsFile(const QString& section, const QString& filePath) {
    guardProc("readSettingsFile", "Module common2", [&] {
        if (!fFExists(filePath)) {
            return;
        }
        // The keys of each section in one pass over one version of the file.
        const QMap<QString, QStringList> keysBySection = fStartUpKeysBySection(section);
        QMap<QString, QStringList> valuesBySection;
        for (auto it = keysBySection.cbegin(); it != keysBySection.cend(); ++it) {
            valuesBySection.insert(it.key(), fGetINISettings(it.key(), it.value(), filePath));
        }
        for (const SettingKey& key : settingsKeys()) {
            // takeFirst pairs values with keys by position. For example, if the section wants A
            // and then B, A gets the first value returned and B the second.
            if (key.readBySettingsFile()) {
                *key.global = valuesBySection[fReadSection(key, section)].takeFirst();
            } else if (key.read == ReadRule::SetToZero) {
                *key.global = QStringLiteral("0");
            }
        }
    });
}

QString fStoredBeforeStartUp(const QString& key, const QString& filePath) {
    QStringList keys = fStartUpKeysBySection(PLANET_SECTION).value(PLANET_SECTION);
    // The asked key is prepended, so its value is the front of the result. The same call reads
    // every start-up key of the program's section alongside it.
    keys.prepend(key);
    return fGetINISettings(PLANET_SECTION, keys, filePath).front();
}

void validateInputs() {
    guardProc("validateInputs", "form modMain", [] {
        for (const SettingKey& key : settingsKeys()) {
            // A value of "0" set by SetToZero is not empty, so its default does not replace it.
            if (key.defaultValue && key.global->isEmpty()) {
                *key.global = QLatin1String(key.defaultValue);
            }
        }
    });
}
