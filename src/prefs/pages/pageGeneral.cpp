// The General page: double-click functions and start at login.
#include "prefs/pages/prefsPages.h"
#include "prefs/values/prefsHandlers.h"
#include "settings/settingsKeyNames.h"

#include <array>

namespace {
using K = ControlKind;
// Neither box has a handler, so no handler runs on a change. Both stand at CONTROL_LEFT, 1080
// twips apart. Only the first has a note, placed 360 below it at 600; Auto Start keeps the zero
// noteAt default.
const std::array rows = std::to_array<PrefsRow>({
    {.name = "chkGaugeFunctions",
     .kind = K::CheckBox,
     .caption = "Double Click Enabled *",
     .label = "Stamp Functions :",
     .note = "When checked this box enables the double click functionality. That's it! *",
     .setting = KEY_GAUGE_FUNCTIONS,
     .at = {CONTROL_LEFT, 240, 3600, 300},
     .noteAt = {CONTROL_LEFT, 600, 5250, 500},
     .tooltip = "When checked this box enables any functionality. Any adjustment takes place "
                "instantly. "},
    {.name = "chkGenStartup",
     .kind = K::CheckBox,
     .caption = "Run this widget at Login *",
     .label = "Auto Start :",
     .setting = KEY_STARTUP,
     .at = {CONTROL_LEFT, 1320, 3600, 300},
     .tooltip = "Check this box to enable the automatic start of the program when Linux is "
                "started."},
});
} // namespace

// Span over the static table, valid for the whole run of the program.
std::span<const PrefsRow> generalPageRows() {
    return rows;
}
