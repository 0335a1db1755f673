#include "prefs/values/prefsComboBoxes.h"

#include "prefs/pages/prefsControls.h"
#include "prefs/pages/prefsRows.h"
#include "prefs/window/prefsTabs.h"

#include <QComboBox>

void populatePrefsComboBoxes(PrefsControls& controls) {
    for (const PrefsRow* row : fAllPrefsRows()) {
        if (row->items.empty()) {
            continue;
        }
        guardStep("populatePrefsComboBoxes", "Form planetPrefs", [&] {
            auto& list = controls.get<QComboBox>(QString::fromUtf8(row->name));
            const QSignalBlocker quiet(list); // filling is no selection by the user
            for (const char* item : row->items) {
                list.insertItem(row->eachAtHead ? 0 : list.count(), QString::fromUtf8(item));
            }
            list.setCurrentIndex(-1);
        });
    }
}
