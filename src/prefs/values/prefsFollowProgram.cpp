/*
 * Refreshes each control whose row edits a setting key from that setting's global, with signals
 * blocked so neither its handler nor Save runs. It then lets Save take the new value as its base.
 */
#include "prefs/values/prefsFollowProgram.h"

#include "prefs/model/controlKindOps.h"
#include "prefs/model/prefsControls.h"
#include "prefs/model/prefsRows.h"
#include "prefs/values/prefsKeptValues.h"
#include "prefs/values/prefsSave.h"
#include "prefs/values/rowSettings.h"
#include "util/errorReport.h"

#include <QSignalBlocker>

namespace {

bool fEditsKey(const PrefsRow& row, const QString& key) {
    // Keys match without regard to case; a row with no setting never matches.
    return row.setting && key.compare(QLatin1String(row.setting), Qt::CaseInsensitive) == 0;
}

// The program's change is already made: the control only shows it. A value
// kept from a failed load is stale now.
void showSetting(QWidget& control, const PrefsRow& row) {
    const QSignalBlocker quiet(control);
    // Dropping the kept value here stops Save from writing it over the program's new value.
    forgetKeptValue(control);
    fKindOps(row.kind).load(control, fRowSetting(row));
}

} // namespace

void followProgramSetting(PrefsControls& controls, const QString& key) {
    guardProc("followProgramSetting", "Form planetPrefs", [&] {
        for (const PrefsRow* row : controls.tables.rows) {
            QWidget* control = fEditsKey(*row, key) ? controls.ofRow(*row).control : nullptr;
            if (control) {
                showSetting(*control, *row);
            }
        }
    });
    rememberPrefsSaveBaseOf(controls, key);
}
