// The Configuration page: size, wheel direction, tooltips and taskbar.
#include "prefs/pages/prefsRows.h"
#include "settings/settingsKeyNames.h"

#include <array>

namespace {
using K = ControlKind;
constexpr qint32 SCALE_TOP = 560;
const std::array rows = std::to_array<PrefsRow>({
    {"sliGaugeSize",
     K::Slider,
     nullptr,
     "Gauge Size :",
     "Adjust to a percentage of the original size. You can also use Ctrl+Mousewheel. "
     "Immediate. *",
     KEY_GAUGE_SIZE,
     {CONTROL_LEFT, 120, 5250, 420},
     {CONTROL_LEFT, 900, 5250, 500},
     nullptr,
     {5, 220, 100}},
    // The scale under the slider, each number below its place on the track.
    {"lblGaugeSize5", K::Label, "5", nullptr, nullptr, nullptr, {2550, SCALE_TOP, 400, 255}},
    {"lblGaugeSize50", K::Label, "50", nullptr, nullptr, nullptr, {3600, SCALE_TOP, 400, 255}},
    {"lblGaugeSize90", K::Label, "90", nullptr, nullptr, nullptr, {4580, SCALE_TOP, 400, 255}},
    {"lblGaugeSize130", K::Label, "130", nullptr, nullptr, nullptr, {5530, SCALE_TOP, 450, 255}},
    {"lblGaugeSize180", K::Label, "180", nullptr, nullptr, nullptr, {6750, SCALE_TOP, 450, 255}},
    {"lblGaugeSize220",
     K::Label,
     "220 (%)",
     nullptr,
     nullptr,
     nullptr,
     {7400, SCALE_TOP, 790, 255}},
    {"cmbScrollWheelDirection",
     K::List,
     nullptr,
     "Mouse Wheel Resize :",
     "The scroll-wheel resizing direction can be determined here. The direction chosen causes "
     "the image to grow. *",
     KEY_SCROLL_WHEEL_DIRECTION,
     {CONTROL_LEFT, 1560, 1800, 315},
     {CONTROL_LEFT, 1965, 5250, 620}},
    {"chkEnableTooltips",
     K::CheckBox,
     "Enable Tooltips on all Controls",
     nullptr,
     nullptr,
     KEY_ENABLE_TOOLTIPS,
     {CONTROL_LEFT, 2700, 5250, 300}},
    {"chkEnableBalloonTooltips",
     K::CheckBox,
     "Enable Balloon Tooltips on all Controls *",
     nullptr,
     nullptr,
     KEY_ENABLE_BALLOON_TOOLTIPS,
     {CONTROL_LEFT, 3060, 5250, 300}},
    {"chkShowTaskbar",
     K::CheckBox,
     "Show Widget in Taskbar",
     nullptr,
     nullptr,
     KEY_SHOW_TASKBAR,
     {CONTROL_LEFT, 3420, 5250, 300}},
});
} // namespace

std::span<const PrefsRow> configPageRows() {
    return rows;
}
