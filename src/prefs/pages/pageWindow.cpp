// The Window page: level, mouse, hiding and opacity.
#include "prefs/model/prefsSaveSwitch.h"
#include "prefs/pages/prefsPages.h"
#include "prefs/values/prefsHandlers.h"
#include "settings/settingsKeyNames.h"

#include <array>

namespace {
using K = ControlKind;
// The top edge, in twips, of the three scale labels under the opacity slider. It is 20 twips below
// the slider's bottom edge (4000 + 420 = 4420).
constexpr qint32 SCALE_TOP = 4440;
// Items of cmbWindowLevel, in the order the list shows them.
constexpr const char* LEVELS[] = {"Keep on top of other windows", "Normal",
                                  "Keep below all other windows"};
// Items of cmbHidingTime, shortest first.
constexpr const char* HIDING_TIMES[] = {"1 minute",   "5 minutes",  "10 minutes",
                                        "20 minutes", "30 minutes", "I hour"};
// The Window page in build order. fraHiding must come before chkWidgetHidden and cmbHidingTime,
// because the builder finds a parent only among frames already built; otherwise the rows land on
// the page. Those two rows' places are relative to the frame. Example: the frame's top is 2120, so
// chkWidgetHidden at top 0 sits at 2120 on the page, and cmbHidingTime at 1180 sits at 3300. The
// frame ends at 3720, above the slider at 4000. The slider runs from 20 to 100 with 100 as its
// designed value. The three label rows at 2550, 4875 and 7500 edit no setting.
const std::array rows = std::to_array<PrefsRow>({
    {.name = "cmbWindowLevel",
     .kind = K::List,
     .label = "Window Level :",
     .note = "This setting controls the relative layering of this widget. You may use it to place "
             "it on top of other windows or underneath. ",
     .setting = KEY_WINDOW_LEVEL,
     .at = {CONTROL_LEFT, 120, 3300, 315},
     .noteAt = {CONTROL_LEFT, 520, 5250, 500},
     .tooltip = "You can determine the window position here. Set to bottom to keep the widget "
                "below other windows.",
     .items = LEVELS,
     .eachAtHead = true},
    {.name = "chkIgnoreMouse",
     .kind = K::CheckBox,
     .caption = "Ignore Mouse *",
     .note = "Checking this box causes the program to ignore all mouse events except right click "
             "menu interactions.",
     .setting = KEY_IGNORE_MOUSE,
     .at = {CONTROL_LEFT, 1140, 3000, 300},
     .noteAt = {CONTROL_LEFT, 1500, 5250, 500},
     .handler = chkStoresFlag_Click,
     .tooltip = "Checking this box causes the program to ignore all mouse events."},
    {.name = "fraHiding", .kind = K::Frame, .at = {0, 2120, INNER_WIDTH, 1600}},
    {.name = "chkWidgetHidden",
     .kind = K::CheckBox,
     .caption = "Hiding Widget *",
     .label = "Hiding :",
     .note = "Can also be hidden using the widget's right click menu. Note: if set from the menu "
             "it will re-appear automatically within the number of minutes selected below.",
     .setting = KEY_WIDGET_HIDDEN,
     .at = {CONTROL_LEFT, 0, 3000, 300},
     .noteAt = {CONTROL_LEFT, 360, 5250, 750},
     .parent = "fraHiding",
     .handler = controlsHandler<chkWidgetHidden_Click>},
    {.name = "cmbHidingTime",
     .kind = K::List,
     .setting = KEY_HIDING_TIME,
     .at = {CONTROL_LEFT, 1180, 1800, 315},
     .parent = "fraHiding",
     .tooltip = ".",
     .items = HIDING_TIMES},
    {.name = "sliOpacity",
     .kind = K::Slider,
     .label = "Opacity:",
     .note = "Set the program transparency level. *",
     .setting = KEY_OPACITY,
     .at = {CONTROL_LEFT, 4000, 5250, 420},
     .noteAt = {CONTROL_LEFT, 4800, 5250, 500},
     .slider = {20, 100, 100},
     .handler = controlsHandler<sliOpacity_Change>,
     // A press on the handle does what the plain handlers do.
     .onPress = controlsHandler<enableSave>,
     .tooltip = "Set the transparency of the program. Any change in opacity takes place "
                "instantly."},
    {.name = "lblOpacity20", .kind = K::Label, .caption = "20%", .at = {2550, SCALE_TOP, 600, 255}},
    {.name = "lblOpacityCaption",
     .kind = K::Label,
     .caption = "Opacity",
     .at = {4875, SCALE_TOP, 900, 255}},
    {.name = "lblOpacity100",
     .kind = K::Label,
     .caption = "100%",
     .at = {7500, SCALE_TOP, 690, 255}},
});
} // namespace

// Returns the static table as a span that stays valid for the whole run.
std::span<const PrefsRow> windowPageRows() {
    return rows;
}
