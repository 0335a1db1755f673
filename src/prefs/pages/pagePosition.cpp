// The Position page: the tablet rules for landscape and portrait.
#include "prefs/pages/prefsPages.h"
#include "prefs/values/prefsHandlers.h"
#include "settings/settingsKeyNames.h"

#include <array>

namespace {
using K = ControlKind;
// Width of every list and text box on this page, so the column lines up.
constexpr qint32 BOX_WIDTH = 1800;
// 2700 + 1800 + 60 = 4560, so the asterisk and (px) labels start 60 twips right of the boxes.
constexpr qint32 AFTER_BOX = CONTROL_LEFT + BOX_WIDTH + 60;
// Used both as the hidden-mode note and as its label's design tooltip, which shows whatever the
// settings say. The note's area is 1650 tall to hold it.
constexpr const char* HIDDEN_MODE =
    "Tablets only. Don't fiddle with this unless you really know what you are doing. Here you "
    "can choose whether this planet widget is hidden by default in either landscape or portrait "
    "mode or not at all. This option allows you to have certain widgets that do not obscure the "
    "screen in either landscape or portrait. If you accidentally set it so you can't find your "
    "widget on screen then change the setting here to NONE.";
// Note and tooltip of the percent list.
constexpr const char* BY_PERCENT =
    "Tablets only. The widget can be positioned proportionally when switching between "
    "portrait/landscape. If you want to enable this, disable the options below.";
// Note and tooltip of the lock check box.
constexpr const char* LOCKED =
    "Checking this box turns off the ability to drag the program with the mouse. The locking in "
    "position effect takes place instantly.";
// Stored as the index, 0 disabled and 1 enabled. It is shared by the percent, landscape and
// portrait lists, so reordering changes what all three saved values mean.
constexpr const char* ENABLED[] = {"disabled", "enabled"};
// Stored as the index: 0 none, 1 portrait, 2 landscape.
constexpr const char* HIDDEN_IN[] = {"none", "portrait", "landscape"};
// Side labels sit 30 twips below their 315-tall boxes so their 255-tall text centres on them: 120
// + 157.5 = 150 + 127.5. The lock box has a note but no label; its note stands beside it at 5220,
// 120 past the box's end at 5100, rather than below. From the landscape list down, the rows step
// 380 twips: 4500, 4880, 5260, 5640, 6020, 6400. Only the hidden-mode, percent and lock controls
// have handlers; the landscape and portrait lists and the offset boxes run none on a change. The
// hidden-mode note ends at 520 + 1650 = 2170, above the percent list at 2250.
const std::array rows = std::to_array<PrefsRow>({
    {.name = "cmbAspectHidden",
     .kind = K::List,
     .label = "Aspect Ratio Hidden Mode :",
     .note = HIDDEN_MODE,
     .setting = KEY_ASPECT_HIDDEN,
     .at = {CONTROL_LEFT, 120, BOX_WIDTH, 315},
     .noteAt = {CONTROL_LEFT, 520, 5250, 1650},
     .handler = controlsHandler<cmbAspectHidden_Click>,
     .tooltip = " Here you can choose whether the widget is hidden by default in either landscape "
                "or portrait mode or not at all. This allows you to have certain widgets that do "
                "not obscure the screen in one mode or another. If you accidentally set it so "
                "you can't find it on screen then change the setting here to none.",
     .labelDesignTooltip = HIDDEN_MODE,
     .items = HIDDEN_IN},
    {.name = "lblAspectHiddenAsterix",
     .kind = K::Label,
     .caption = "*",
     .at = {AFTER_BOX, 150, 200, 255}},
    {.name = "cmbWidgetPosition",
     .kind = K::List,
     .label = "Widget Position by Percent:",
     .note = BY_PERCENT,
     .setting = KEY_WIDGET_POSITION,
     .at = {CONTROL_LEFT, 2250, BOX_WIDTH, 315},
     .noteAt = {CONTROL_LEFT, 2640, 5250, 700},
     .handler = controlsHandler<cmbWidgetPosition_Click>,
     .tooltip = BY_PERCENT,
     .items = ENABLED},
    {.name = "chkPreventDragging",
     .kind = K::CheckBox,
     .caption = "Widget Position Locked. *",
     .note = LOCKED,
     .setting = KEY_PREVENT_DRAGGING,
     .at = {CONTROL_LEFT, 3420, 2400, 300},
     .noteAt = {5220, 3420, 2730, 1000},
     .handler = controlsHandler<chkPreventDragging_Click>,
     .tooltip = LOCKED},
    {.name = "cmbWidgetLandscape",
     .kind = K::List,
     .label = "Widget Locked in Landscape:",
     .setting = KEY_WIDGET_LANDSCAPE,
     .at = {CONTROL_LEFT, 4500, BOX_WIDTH, 315},
     .tooltip = "The widget can be locked into landscape mode, it ensures that the widget always "
                "appears where you want it to. Using the fields below, you can assign a default "
                "x/y position for Landscape mode. ",
     .items = ENABLED},
    {.name = "txtLandscapeHoffset",
     .kind = K::TextBox,
     .label = "Landscape Left X pos :",
     .setting = KEY_LANDSCAPE_HOFFSET,
     .at = {CONTROL_LEFT, 4880, BOX_WIDTH, 315},
     .tooltip = "Field to hold the horizontal offset for the widget position in landscape mode."},
    {.name = "lblLandscapeHoffsetPx",
     .kind = K::Label,
     .caption = "(px)",
     .at = {AFTER_BOX, 4910, 500, 255}},
    {.name = "txtLandscapeVoffset",
     .kind = K::TextBox,
     .label = "Landscape Top Y pos :",
     .setting = KEY_LANDSCAPE_YOFFSET,
     .at = {CONTROL_LEFT, 5260, BOX_WIDTH, 315},
     .tooltip = "Field to hold the vertical offset for the widget position in landscape mode."},
    {.name = "lblLandscapeVoffsetPx",
     .kind = K::Label,
     .caption = "(px)",
     .at = {AFTER_BOX, 5290, 500, 255}},
    {.name = "cmbWidgetPortrait",
     .kind = K::List,
     .label = "Widget Locked in Portrait:",
     .setting = KEY_WIDGET_PORTRAIT,
     .at = {CONTROL_LEFT, 5640, BOX_WIDTH, 315},
     .tooltip = "The widget can be locked into portrait mode, it ensures that the widget always "
                "appears where you want it to. Using the fields below, you can assign a default "
                "x/y position for portrait mode. ",
     .items = ENABLED},
    {.name = "txtPortraitHoffset",
     .kind = K::TextBox,
     .label = "Portrait Left X pos :",
     .setting = KEY_PORTRAIT_HOFFSET,
     .at = {CONTROL_LEFT, 6020, BOX_WIDTH, 315},
     .tooltip = "Field to hold the horizontal offset for the widget position in portrait mode."},
    {.name = "txtPortraitYoffset",
     .kind = K::TextBox,
     .label = "Portrait Top Y pos :",
     .setting = KEY_PORTRAIT_YOFFSET,
     .at = {CONTROL_LEFT, 6400, BOX_WIDTH, 315},
     .tooltip = "Field to hold the vertical offset for the widget position in portrait mode."},
});
} // namespace

// Span over the static table, valid for the whole run.
std::span<const PrefsRow> positionPageRows() {
    return rows;
}
