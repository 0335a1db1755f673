// The fixed items of the drop-down lists; the stored value is the item's index.
#include "prefs/values/prefsComboBoxes.h"
#include "prefs/pages/prefsControls.h"

#include <QComboBox>
#include <array>
#include <initializer_list>

namespace {

struct ListItems {
    const char* list;
    std::initializer_list<const char*> items;
    bool eachAtHead; // insert every item at the head: the list shows them reversed
};

const std::array<ListItems, 8> lists = {{
    {"cmbScrollWheelDirection", {"up", "down"}, false},
    {"cmbAspectHidden", {"none", "portrait", "landscape"}, false},
    {"cmbWidgetPosition", {"disabled", "enabled"}, false},
    {"cmbWidgetLandscape", {"disabled", "enabled"}, false},
    {"cmbWidgetPortrait", {"disabled", "enabled"}, false},
    {"cmbDebug", {"Debug OFF", "Debug ON"}, false},
    {"cmbWindowLevel",
     {"Keep on top of other windows", "Normal", "Keep below all other windows"},
     true},
    {"cmbHidingTime",
     {"1 minute", "5 minutes", "10 minutes", "20 minutes", "30 minutes", "I hour"},
     false},
}};

} // namespace

void populatePrefsComboBoxes(PrefsControls& controls) {
    for (const ListItems& entry : lists) {
        guardStep("populatePrefsComboBoxes", "Form planetPrefs", [&] {
            auto& list = controls.get<QComboBox>(QString::fromUtf8(entry.list));
            const QSignalBlocker quiet(list); // filling is no selection by the user
            for (const char* item : entry.items) {
                list.insertItem(entry.eachAtHead ? 0 : list.count(), QString::fromUtf8(item));
            }
            list.setCurrentIndex(-1);
        });
    }
}
