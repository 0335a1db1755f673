// The Sounds page.
#include "prefs/pages/prefsPages.h"
#include "prefs/values/prefsHandlers.h"
#include "settings/settingsKeyNames.h"

#include <array>

namespace {
using K = ControlKind;
// The page's only row, a check box bound to KEY_ENABLE_SOUNDS, with its label left of it and its
// note below it. It sets no handler.
const std::array rows = std::to_array<PrefsRow>({
    {.name = "chkEnableSounds",
     .kind = K::CheckBox,
     .caption = "Enable Sounds for the Animations ",
     .label = "Audio :",
     .note = "When checked, this box enables all the sounds used during any animation/interaction "
             "with the main program.",
     .setting = KEY_ENABLE_SOUNDS,
     .at = {CONTROL_LEFT, 240, 4500, 300},
     .noteAt = {CONTROL_LEFT, 600, 5250, 620},
     .tooltip = "Check this box to enable or disable all of the sounds used during any animation "
                "on the main screen."},
});
} // namespace

// Returns the namespace-scope table as a span. The table lives for the whole run, so the span
// stays valid.
std::span<const PrefsRow> soundsPageRows() {
    return rows;
}
