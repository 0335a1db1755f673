// Save: the controls into the settings, start at login, the settings file in
// one replacement, then everything applied again to the running widget.
#include "prefs/prefsSave.h"
#include "platform/services.h"
#include "prefs/planetPrefs.h"
#include "prefs/prefsCommands.h"
#include "prefs/prefsKeptValues.h"
#include "prefs/prefsTooltips.h"
#include "settings/globals.h"
#include "settings/iniFile.h"
#include "settings/settingFlags.h"
#include "settings/settingsKeys.h"
#include "util/fileHelpers.h"
#include "util/programHooks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace {

// Numbers as decimal text without a blank; a greyed check box is "2".
QString fControlValue(QWidget& control) {
    // Qt's check state 0, 1 or 2 indexes the table below, so unchecked is stored as 0, checked as
    // 1 and partially checked as 2.
    if (auto* box = qobject_cast<QCheckBox*>(&control)) {
        constexpr int stored[] = {0, 2, 1}; // Qt's unchecked, partially, checked
        return QString::number(stored[box->checkState()]);
    }
    if (auto* list = qobject_cast<QComboBox*>(&control)) {
        return QString::number(list->currentIndex());
    }
    if (auto* slider = qobject_cast<QSlider*>(&control)) {
        return QString::number(slider->value());
    }
    // Any control that is not a check box, list or slider must be a line edit; anything else
    // raises error 91.
    auto* text = qobject_cast<QLineEdit*>(&control);
    if (!text) {
        raiseError(91, QStringLiteral("Object variable or With block variable not set"));
    }
    return text->text();
}

void gatherControls(PlanetPrefs& form) {
    // Each row names a control and points at the global it fills; the rows are walked in
    // saveGatherOrder's order.
    for (const GatherRow& row : saveGatherOrder()) {
        const QString name = QString::fromUtf8(row.control);
        QWidget* control = form.controls().find(name);
        if (!control) {
            raiseError(91, QStringLiteral("Object variable or With block variable not set"));
        }
        *row.setting = fKeptValue(form, name).value_or(fControlValue(*control));
    }
}

void setStartAtLogin() {
    platform::IStartAtLogin& login = *platform::services().startAtLogin;
    const QString name = QString::fromUtf8(START_AT_LOGIN_NAME);
    // Both branches pass the same name and program; gblStartup alone chooses between a live entry
    // and a disabled one.
    if (fSettingOn(gblStartup)) {
        login.setEntry(name, fStartAtLoginProgram());
    } else {
        login.setEntryDisabled(name, fStartAtLoginProgram());
    }
}

void writeSavedKeys() {
    // Without an existing settings file nothing is written, while the globals gathered above still
    // hold the new values.
    if (!fFExists(gblSettingsFile)) {
        return;
    }
    QList<std::pair<QString, QString>> values;
    // Every key in saveWriteOrder must be a known setting, because the lookup's result is
    // dereferenced directly.
    for (const char* key : saveWriteOrder()) {
        values.append({QString::fromUtf8(key), *fFindSettingKey(QString::fromUtf8(key))->global});
    }
    sPutINISettings(PLANET_SECTION, values, gblSettingsFile);
}

} // namespace

void btnSave_Click(PlanetPrefs& form) {
    guardProc("btnSave_Click", "Form planetPrefs", [&] {
        // Globals are filled before they are written, and written before the tooltips and the main
        // controls are adjusted from them.
        gatherControls(form);
        setStartAtLogin();
        writeSavedKeys();
        setPrefsTooltips(form);
        callHook(programHooks().adjustMainControls);
        form.activateWindow();
        // Save stays disabled until a control change switches it on again.
        form.controls().get<QPushButton>(QStringLiteral("btnSave")).setEnabled(false);
    });
}
