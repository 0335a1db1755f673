/*
 * Fills each drop-down list whose row has items, with its signals blocked, then leaves it without
 * a selection for the load to set.
 */
#include "prefs/values/prefsComboBoxes.h"

#include "prefs/model/prefsControls.h"
#include "prefs/model/prefsRows.h"

#include <QComboBox>

void populatePrefsComboBoxes(PrefsControls& controls, const PrefsTables& tables) {
    for (const PrefsRow* row : tables.rows) {
        if (row->items.empty()) {
            continue;
        }
        guardStep("populatePrefsComboBoxes", "Form planetPrefs", [&] {
            auto& list = fObject(qobject_cast<QComboBox*>(controls.ofRow(*row).control));
            const QSignalBlocker quiet(list); // filling is no selection by the user
            for (const char* item : row->items) {
                // With eachAtHead each item goes to the front, so the items a, b, c end up as c,
                // b, a, and the stored index follows that order.
                list.insertItem(row->eachAtHead ? 0 : list.count(), QString::fromUtf8(item));
            }
            list.setCurrentIndex(-1);
        });
    }
}
