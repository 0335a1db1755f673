// The Position page: the tablet rules for landscape and portrait.
#include "prefs/pages/prefsRows.h"
#include "settings/settingsKeyNames.h"

#include <array>

namespace {
using K = ControlKind;
constexpr qint32 BOX_WIDTH = 1800;
constexpr qint32 AFTER_BOX = CONTROL_LEFT + BOX_WIDTH + 60;
const std::array rows = std::to_array<PrefsRow>({
    {"cmbAspectHidden",
     K::List,
     nullptr,
     "Aspect Ratio Hidden Mode :",
     "Tablets only. Don't fiddle with this unless you really know what you are doing. Here you "
     "can choose whether this planet widget is hidden by default in either landscape or portrait "
     "mode or not at all. This option allows you to have certain widgets that do not obscure the "
     "screen in either landscape or portrait. If you accidentally set it so you can't find your "
     "widget on screen then change the setting here to NONE.",
     KEY_ASPECT_HIDDEN,
     {CONTROL_LEFT, 120, BOX_WIDTH, 315},
     {CONTROL_LEFT, 520, 5250, 1650}},
    {"lblAspectHiddenAsterix",
     K::Label,
     "*",
     nullptr,
     nullptr,
     nullptr,
     {AFTER_BOX, 150, 200, 255}},
    {"cmbWidgetPosition",
     K::List,
     nullptr,
     "Widget Position by Percent:",
     "Tablets only. The widget can be positioned proportionally when switching between "
     "portrait/landscape. If you want to enable this, disable the options below.",
     KEY_WIDGET_POSITION,
     {CONTROL_LEFT, 2250, BOX_WIDTH, 315},
     {CONTROL_LEFT, 2640, 5250, 700}},
    {"chkPreventDragging",
     K::CheckBox,
     "Widget Position Locked. *",
     nullptr,
     "Checking this box turns off the ability to drag the program with the mouse. The locking "
     "in position effect takes place instantly.",
     KEY_PREVENT_DRAGGING,
     {CONTROL_LEFT, 3420, 2400, 300},
     {5220, 3420, 2730, 1000}},
    {"cmbWidgetLandscape",
     K::List,
     nullptr,
     "Widget Locked in Landscape:",
     nullptr,
     KEY_WIDGET_LANDSCAPE,
     {CONTROL_LEFT, 4500, BOX_WIDTH, 315}},
    {"txtLandscapeHoffset",
     K::TextBox,
     nullptr,
     "Landscape Left X pos :",
     nullptr,
     KEY_LANDSCAPE_HOFFSET,
     {CONTROL_LEFT, 4880, BOX_WIDTH, 315}},
    {"lblLandscapeHoffsetPx",
     K::Label,
     "(px)",
     nullptr,
     nullptr,
     nullptr,
     {AFTER_BOX, 4910, 500, 255}},
    {"txtLandscapeVoffset",
     K::TextBox,
     nullptr,
     "Landscape Top Y pos :",
     nullptr,
     KEY_LANDSCAPE_YOFFSET,
     {CONTROL_LEFT, 5260, BOX_WIDTH, 315}},
    {"lblLandscapeVoffsetPx",
     K::Label,
     "(px)",
     nullptr,
     nullptr,
     nullptr,
     {AFTER_BOX, 5290, 500, 255}},
    {"cmbWidgetPortrait",
     K::List,
     nullptr,
     "Widget Locked in Portrait:",
     nullptr,
     KEY_WIDGET_PORTRAIT,
     {CONTROL_LEFT, 5640, BOX_WIDTH, 315}},
    {"txtPortraitHoffset",
     K::TextBox,
     nullptr,
     "Portrait Left X pos :",
     nullptr,
     KEY_PORTRAIT_HOFFSET,
     {CONTROL_LEFT, 6020, BOX_WIDTH, 315}},
    {"txtPortraitYoffset",
     K::TextBox,
     nullptr,
     "Portrait Top Y pos :",
     nullptr,
     KEY_PORTRAIT_YOFFSET,
     {CONTROL_LEFT, 6400, BOX_WIDTH, 315}},
});
} // namespace

std::span<const PrefsRow> positionPageRows() {
    return rows;
}
