// The General page: double-click functions and start at login.
#include "prefs/pages/prefsRows.h"
#include "settings/settingsKeyNames.h"

#include <array>

namespace {
using K = ControlKind;
const std::array rows = std::to_array<PrefsRow>({
    {"chkGaugeFunctions",
     K::CheckBox,
     "Double Click Enabled *",
     "Stamp Functions :",
     "When checked this box enables the double click functionality. That's it! *",
     KEY_GAUGE_FUNCTIONS,
     {CONTROL_LEFT, 240, 3600, 300},
     {CONTROL_LEFT, 600, 5250, 500}},
    {"chkGenStartup",
     K::CheckBox,
     "Run this widget at Login *",
     "Auto Start :",
     nullptr,
     KEY_STARTUP,
     {CONTROL_LEFT, 1320, 3600, 300}},
});
} // namespace

std::span<const PrefsRow> generalPageRows() {
    return rows;
}
