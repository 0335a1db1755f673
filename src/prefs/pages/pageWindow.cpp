// The Window page: level, mouse, hiding and opacity.
#include "prefs/pages/prefsRows.h"
#include "settings/settingsKeyNames.h"

#include <array>

namespace {
using K = ControlKind;
constexpr qint32 SCALE_TOP = 4440;
const std::array rows = std::to_array<PrefsRow>({
    {"cmbWindowLevel",
     K::List,
     nullptr,
     "Window Level :",
     "This setting controls the relative layering of this widget. You may use it to place it on "
     "top of other windows or underneath. ",
     KEY_WINDOW_LEVEL,
     {CONTROL_LEFT, 120, 3300, 315},
     {CONTROL_LEFT, 520, 5250, 500}},
    {"chkIgnoreMouse",
     K::CheckBox,
     "Ignore Mouse *",
     nullptr,
     "Checking this box causes the program to ignore all mouse events except right click menu "
     "interactions.",
     KEY_IGNORE_MOUSE,
     {CONTROL_LEFT, 1140, 3000, 300},
     {CONTROL_LEFT, 1500, 5250, 500}},
    {"fraHiding", K::Frame, nullptr, nullptr, nullptr, nullptr, {0, 2120, INNER_WIDTH, 1600}},
    {"chkWidgetHidden",
     K::CheckBox,
     "Hiding Widget *",
     "Hiding :",
     "Can also be hidden using the widget's right click menu. Note: if set from the menu it will "
     "re-appear automatically within the number of minutes selected below.",
     KEY_WIDGET_HIDDEN,
     {CONTROL_LEFT, 0, 3000, 300},
     {CONTROL_LEFT, 360, 5250, 750},
     "fraHiding"},
    {"cmbHidingTime",
     K::List,
     nullptr,
     nullptr,
     nullptr,
     KEY_HIDING_TIME,
     {CONTROL_LEFT, 1180, 1800, 315},
     {},
     "fraHiding"},
    {"sliOpacity",
     K::Slider,
     nullptr,
     "Opacity:",
     "Set the program transparency level. *",
     KEY_OPACITY,
     {CONTROL_LEFT, 4000, 5250, 420},
     {CONTROL_LEFT, 4800, 5250, 500},
     nullptr,
     {20, 100, 100}},
    {"lblOpacity20", K::Label, "20%", nullptr, nullptr, nullptr, {2550, SCALE_TOP, 600, 255}},
    {"lblOpacityCaption",
     K::Label,
     "Opacity",
     nullptr,
     nullptr,
     nullptr,
     {4875, SCALE_TOP, 900, 255}},
    {"lblOpacity100", K::Label, "100%", nullptr, nullptr, nullptr, {7500, SCALE_TOP, 690, 255}},
});
} // namespace

std::span<const PrefsRow> windowPageRows() {
    return rows;
}
