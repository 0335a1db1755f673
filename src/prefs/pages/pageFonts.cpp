// The Fonts page: the preferences window's own font.
#include "prefs/look/prefsFonts.h"
#include "prefs/pages/prefsPages.h"
#include "prefs/values/prefsHandlers.h"
#include "settings/settingsKeyNames.h"

#include <array>

namespace {
using K = ControlKind;
// Shared by the font box's label and note tooltips and by the preferred-font label's tooltip.
constexpr const char* SUGGESTED_FONT =
    "We suggest Centurion Light SF at 8 points, if it is installed on this computer.";
// Tooltip of both the size box and its label.
constexpr const char* FONT_SIZE = "Choose a font size that fits the text boxes";
// Tooltip of the current-size box and of the label beside it; both rows start hidden.
constexpr const char* CURRENT_SIZE =
    "Disabled for manual input. Shows the current font size when form resizing is enabled.";
// Switched by the balloon tooltips setting, unlike the button row's resize balloon, which follows
// Tooltips.
constexpr BalloonText CURRENT_SIZE_BALLOON = {
    .controlledBy = HelpSwitch::BalloonTooltips,
    .title = "Help on Setting the Font size Dynamically",
    .text =
        "This is a read-only text box. It displays the current font as set when dynamic form "
        "resizing is enabled. Drag the right hand corner of the window downward and the form will "
        "auto-resize. This text box will display the resized font currently in operation for "
        "informational purposes only."};
// Side labels sit 30 twips lower than their 315-tall boxes so the centres line up: 1080 + 157.5 =
// 1110 + 127.5 = 1237.5. The Font button, 345 tall at 105, centres at 277.5 like the box at 120.
// The gaps are 120 twips: the font box ends at 5700 and the button starts at 5820; the size box
// ends at 3600 and its note starts at 3720.
const std::array rows = std::to_array<PrefsRow>({
    {.name = "txtPrefsFont",
     .kind = K::ReadOnlyText,
     .caption = "Times New Roman",
     .label = "Config Window Font:",
     .note = "Choose a font to be used for the text in this preferences window alone. *",
     .setting = KEY_PREFS_FONT,
     .at = {CONTROL_LEFT, 120, 3000, 315},
     .noteAt = {CONTROL_LEFT, 500, 5250, 500},
     .tooltip = "Disabled for manual input. Choose a font via the font selector to be used only "
                "for this preferences window",
     .labelTooltip = SUGGESTED_FONT,
     .noteTooltip = SUGGESTED_FONT},
    {.name = "btnPrefsFont",
     .kind = K::Button,
     .caption = "Font",
     .at = {5820, 105, 900, 345},
     .handler = controlsHandler<btnPrefsFont_Click>,
     .tooltip = "The Font Selector."},
    {.name = "txtPrefsFontSize",
     .kind = K::ReadOnlyText,
     .caption = "8",
     .label = "Font Size :",
     .note = "The chosen font size *",
     .setting = KEY_PREFS_FONT_SIZE,
     .at = {CONTROL_LEFT, 1080, 900, 315},
     .noteAt = {3720, 1110, 1980, 255},
     .leavesSaveAlone = true, // follows the Font button, which switches Save on itself
     .tooltip = FONT_SIZE,
     .labelTooltip = FONT_SIZE},
    {.name = "txtPrefsFontCurrentSize",
     .kind = K::ReadOnlyText,
     .at = {5820, 1080, 700, 315},
     .visible = false,
     .tooltip = CURRENT_SIZE,
     .balloon = &CURRENT_SIZE_BALLOON},
    {.name = "lblCurrentFontsTab",
     .kind = K::Label,
     .caption = "Current font",
     .at = {6620, 1110, 1330, 255},
     .visible = false,
     .tooltip = CURRENT_SIZE},
    {.name = "lblFontsTabChanges",
     .kind = K::Label,
     .caption =
         "At the moment the font changes will only affect the preferences screen (that you are now "
         "using) as the main program has no visual text elements that can be adapted to a specific "
         "font.",
     .at = {CONTROL_LEFT, 1560, 5250, 1000}},
    {.name = "lblFontsTabPreferred",
     .kind = K::Label,
     .caption = "My preferred font for this utility is Centurion Light SF at 8pt size.",
     .at = {CONTROL_LEFT, 2640, 5250, 500},
     .tooltip = SUGGESTED_FONT},
});
} // namespace

// Span over the static table, valid for the whole run.
std::span<const PrefsRow> fontsPageRows() {
    return rows;
}
