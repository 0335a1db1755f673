// The Sounds page.
#include "prefs/pages/prefsRows.h"
#include "settings/settingsKeyNames.h"

#include <array>

namespace {
using K = ControlKind;
const std::array rows = std::to_array<PrefsRow>({
    {"chkEnableSounds",
     K::CheckBox,
     "Enable Sounds for the Animations ",
     "Audio :",
     "When checked, this box enables all the sounds used during any animation/interaction with "
     "the main program.",
     KEY_ENABLE_SOUNDS,
     {CONTROL_LEFT, 240, 4500, 300},
     {CONTROL_LEFT, 600, 5250, 620}},
});
} // namespace

std::span<const PrefsRow> soundsPageRows() {
    return rows;
}
