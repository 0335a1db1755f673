#include "prefs/values/prefsSave.h"

#include "platform/services.h"
#include "prefs/help/prefsTooltips.h"
#include "prefs/model/controlKindOps.h"
#include "prefs/model/prefsControls.h"
#include "prefs/values/prefsKeptValues.h"
#include "prefs/values/prefsSaveBase.h"
#include "prefs/values/rowSettings.h"
#include "prefs/values/saveOrders.h"
#include "settings/globals.h"
#include "settings/iniFile.h"
#include "settings/settingFlags.h"
#include "settings/settingsKeys.h"
#include "util/errorReport.h"
#include "util/fileHelpers.h"
#include "util/objectRef.h"
#include "util/programHooks.h"

#include <QPushButton>
#include <algorithm>

namespace {

QString fControlValue(const QWidget& control) {
    return fKindOps(fControlKind(control)).store(control);
}

// Each gathered control's global with the value Save gives it.
QList<std::pair<QString*, QString>> fGatheredValues(PrefsControls& controls) {
    QList<std::pair<QString*, QString>> gathered;
    for (const char* name : saveGatherOrder()) {
        const PrefsRow* row = fFindRow(controls.tables.rows, name);
        QWidget& control = controls.rowControl(fObject(row));
        gathered.append({&fRowSetting(*row), fKeptValue(control).value_or(fControlValue(control))});
    }
    return gathered;
}

void gatherControls(PrefsControls& controls) {
    for (auto& [global, value] : fGatheredValues(controls)) {
        *global = value;
    }
}

// The keys Save writes, in order, with their values: a gathered one's from its
// control, the others' from their globals.
SettingValues fWriteOrderValues(const QList<std::pair<QString*, QString>>& gathered) {
    SettingValues values;
    for (const char* key : saveWriteOrder()) {
        QString* global = fFindSettingKey(QString::fromUtf8(key))->global;
        const auto own = std::find_if(gathered.cbegin(), gathered.cend(),
                                      [global](const auto& g) { return g.first == global; });
        values.append({QString::fromUtf8(key), own != gathered.cend() ? own->second : *global});
    }
    return values;
}

// Why the entry was not written (a program others could change, a path the
// launcher cannot run, an entry that cannot be written), or nothing.
QString fSetStartAtLogin() {
    platform::IStartAtLogin& login = *platform::services().startAtLogin;
    const QString name = QString::fromUtf8(START_AT_LOGIN_NAME);
    return fSettingOn(gblStartup) ? login.setEntry(name, fStartAtLoginProgram())
                                  : login.setEntryDisabled(name, fStartAtLoginProgram());
}

// A key the user left alone while another program changed it keeps the file's
// value, in the file and in the running widget.
void writeSavedKeys() {
    if (!fFExists(gblSettingsFile)) {
        return;
    }
    SettingValues fromFile;
    const SettingValues values = fSettingsToSave(fWriteOrderValues({}), gblSettingsFile, fromFile);
    for (const auto& [key, value] : fromFile) {
        *fFindSettingKey(key)->global = value;
    }
    sPutINISettings(PLANET_SECTION, values, gblSettingsFile);
    rememberSaveBase(values, gblSettingsFile);
}

} // namespace

// The fixed name, whatever the running file is called.
QString fStartAtLoginProgram() {
    return fProgramFolder() + QStringLiteral("/planet");
}

void rememberPrefsSaveBase(PrefsControls& controls) {
    guardProc("rememberPrefsSaveBase", "Form planetPrefs", [&] {
        rememberSaveBase(fWriteOrderValues(fGatheredValues(controls)), gblSettingsFile);
    });
}

void rememberPrefsSaveBaseOf(PrefsControls& controls, const QString& key) {
    guardProc("rememberPrefsSaveBase", "Form planetPrefs", [&] {
        SettingValues values = fWriteOrderValues(fGatheredValues(controls));
        values.removeIf([&key](const auto& value) {
            return value.first.compare(key, Qt::CaseInsensitive) != 0;
        });
        rememberSaveBase(values, gblSettingsFile);
    });
}

void btnSave_Click(PrefsControls& controls) {
    guardProc("btnSave_Click", "Form planetPrefs", [&] {
        gatherControls(controls);
        const QString refusal = fSetStartAtLogin();
        writeSavedKeys();
        setPrefsTooltips(controls, controls.tables);
        callHook(programHooks().adjustMainControls);
        QPushButton& save = *controls.ui.btnSave;
        save.window()->activateWindow();
        save.setEnabled(false);
        // Told once everything is stored: the box waits for the user, Save does not.
        if (!refusal.isEmpty()) {
            fMsgBox(refusal, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
        }
    });
}
