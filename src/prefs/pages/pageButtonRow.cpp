// The controls of the preferences window outside its pages: the button row,
// the asterisk note and the corner-resize box. Their tops follow the tab shown.
#include "prefs/look/prefsResize.h"
#include "prefs/pages/prefsPages.h"
#include "prefs/values/buttonRowCommands.h"
#include "prefs/values/prefsSave.h"

#include <array>

namespace {
using K = ControlKind;
constexpr qint32 ROW_TOP = 4722;  // below the General page, the page shown first
constexpr qint32 TWO_LINES = 480; // the asterisk note wraps in the designed font
constexpr BalloonText RESIZING_BALLOON = {
    .controlledBy = HelpSwitch::Tooltips,
    .title = "Help on Resizing",
    .text = "This allows you to resize the whole prefs window by dragging the bottom right corner "
            "of the "
            "window. It provides an alternative method of supporting high DPI screens."};
const std::array rows = std::to_array<PrefsRow>({
    {.name = "btnHelp",
     .kind = K::Button,
     .caption = "Help",
     .at = {240, ROW_TOP, 1320, 360},
     .handler = plainHandler<btnHelp_Click>,
     .tooltip = "Open the help utility"},
    {.name = "lblAsterix",
     .kind = K::Label,
     .caption = "All controls marked with a * take effect immediately.",
     .at = {1920, ROW_TOP, 3870, TWO_LINES}},
    {.name = "chkEnableResizing",
     .kind = K::CheckBox,
     .caption = "Enable Corner Resize",
     .at = {3225, ROW_TOP, 2250, 360},
     .visible = false,
     .handler = controlsHandler<chkEnableResizing_Click>,
     .tooltip = "Provides an alternative method of supporting high DPI screens.",
     .balloon = &RESIZING_BALLOON},
    {.name = "btnSave",
     .kind = K::Button,
     .caption = "&Save",
     .at = {5980, ROW_TOP, 1320, 360},
     .handler = controlsHandler<btnSave_Click>,
     .tooltip = "Save the changes you have made to the preferences"},
    {.name = "btnCancel",
     .kind = K::Button,
     .caption = "&Close",
     .at = {7350, ROW_TOP, 1320, 360},
     .handler = controlsHandler<btnCancel_Click>,
     .tooltip = "Close the utility"},
});
} // namespace

std::span<const PrefsRow> buttonRowRows() {
    return rows;
}
