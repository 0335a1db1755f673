// The Configuration page: size, wheel direction, tooltips and taskbar.
#include "prefs/pages/prefsPages.h"
#include "prefs/values/prefsHandlers.h"
#include "settings/settingsKeyNames.h"

#include <array>

namespace {
using K = ControlKind;
// The slider's 420-tall track runs from 120 to 540, so the scale numbers sit 20 twips under it;
// the gauge size note follows at 900.
constexpr qint32 SCALE_TOP = 560;
// Stored as the item's index, 0 for up and 1 for down. The order here is what a saved value means,
// so reordering changes the meaning of stored settings.
constexpr const char* WHEEL_DIRECTIONS[] = {"up", "down"};
// The slider range of 5 to 220, designed at 100, matches the scale's end labels 5 and 220 (%). The
// scale labels sit at fixed twips, so changing the range or the slider's width leaves them
// misplaced. chkStoresFlag_Click goes in without a wrapper because it already has the handler
// signature; procedures that need only the controls go through controlsHandler. chkEnableTooltips
// has no handler, so no handler runs on a change of it. The check boxes step 360 twips: 2700,
// 3060, 3420.
const std::array rows = std::to_array<PrefsRow>({
    {.name = "sliGaugeSize",
     .kind = K::Slider,
     .label = "Gauge Size :",
     .note = "Adjust to a percentage of the original size. You can also use Ctrl+Mousewheel. "
             "Immediate. *",
     .setting = KEY_GAUGE_SIZE,
     .at = {CONTROL_LEFT, 120, 5250, 420},
     .noteAt = {CONTROL_LEFT, 900, 5250, 500},
     .slider = {5, 220, 100},
     .handler = controlsHandler<sliGaugeSize_Change>,
     .tooltip = "Adjust to a percentage of the original size. Any adjustment in size takes place "
                "instantly (you can also use Ctrl+Mousewheel hovering over the planet itself).",
     .labelDesignTooltip =
         "Adjust to a percentage of the original size. You can also use Ctrl+Mousewheel."},
    // The scale under the slider, each number below its place on the track.
    {.name = "lblGaugeSize5", .kind = K::Label, .caption = "5", .at = {2550, SCALE_TOP, 400, 255}},
    {.name = "lblGaugeSize50",
     .kind = K::Label,
     .caption = "50",
     .at = {3600, SCALE_TOP, 400, 255}},
    {.name = "lblGaugeSize90",
     .kind = K::Label,
     .caption = "90",
     .at = {4580, SCALE_TOP, 400, 255}},
    {.name = "lblGaugeSize130",
     .kind = K::Label,
     .caption = "130",
     .at = {5530, SCALE_TOP, 450, 255}},
    {.name = "lblGaugeSize180",
     .kind = K::Label,
     .caption = "180",
     .at = {6750, SCALE_TOP, 450, 255}},
    {.name = "lblGaugeSize220",
     .kind = K::Label,
     .caption = "220 (%)",
     .at = {7400, SCALE_TOP, 790, 255}},
    {.name = "cmbScrollWheelDirection",
     .kind = K::List,
     .label = "Mouse Wheel Resize :",
     .note = "The scroll-wheel resizing direction can be determined here. The direction chosen "
             "causes the image to grow. *",
     .setting = KEY_SCROLL_WHEEL_DIRECTION,
     .at = {CONTROL_LEFT, 1560, 1800, 315},
     .noteAt = {CONTROL_LEFT, 1965, 5250, 620},
     .handler = controlsHandler<cmbScrollWheelDirection_Click>,
     .tooltip =
         "To change the direction of the mouse scroll wheel when resiziing the planet gauge.",
     .labelDesignTooltip =
         "To change the direction of the mouse scroll wheel when resiziing the globe gauge.",
     .items = WHEEL_DIRECTIONS},
    {.name = "chkEnableTooltips",
     .kind = K::CheckBox,
     .caption = "Enable Tooltips on all Controls",
     .setting = KEY_ENABLE_TOOLTIPS,
     .at = {CONTROL_LEFT, 2700, 5250, 300},
     .tooltip = "Check the box to enable tooltips for all controls on the main program"},
    {.name = "chkEnableBalloonTooltips",
     .kind = K::CheckBox,
     .caption = "Enable Balloon Tooltips on all Controls *",
     .setting = KEY_ENABLE_BALLOON_TOOLTIPS,
     .at = {CONTROL_LEFT, 3060, 5250, 300},
     .handler = chkStoresFlag_Click,
     .tooltip = "Check the box to enable larger balloon tooltips for all controls on the main "
                "program"},
    {.name = "chkShowTaskbar",
     .kind = K::CheckBox,
     .caption = "Show Widget in Taskbar",
     .setting = KEY_SHOW_TASKBAR,
     .at = {CONTROL_LEFT, 3420, 5250, 300},
     .handler = chkStoresFlag_Click,
     .tooltip = "Check the box to show the widget in the taskbar"},
});
} // namespace

// Span over the static table, valid for the whole run.
std::span<const PrefsRow> configPageRows() {
    return rows;
}
