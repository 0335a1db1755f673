/*
 * Two fixed tables are returned as spans over static arrays, so the views stay valid for the whole
 * run.
 */
#include "prefs/values/saveOrders.h"

#include "settings/settingsKeyNames.h"

#include <array>

namespace {

// There are 28 row names. Save copies each one's kept value, or else its control's value, into the
// row's global, so each name must be a row with a setting.
const std::array gatherOrder = std::to_array<const char*>({
    "chkEnableTooltips",
    "chkEnableBalloonTooltips",
    "chkShowTaskbar",
    "sliGaugeSize",
    "cmbScrollWheelDirection",
    "chkGaugeFunctions",
    "chkGenStartup",
    "chkEnableSounds",
    "cmbDebug",
    "txtDblClickCommand",
    "txtOpenFile",
    "txtDefaultEditor",
    "cmbAspectHidden",
    "cmbWidgetPosition",
    "cmbWidgetLandscape",
    "cmbWidgetPortrait",
    "txtLandscapeHoffset",
    "txtLandscapeVoffset",
    "txtPortraitHoffset",
    "txtPortraitYoffset",
    "txtPrefsFont",
    "txtPrefsFontSize",
    "cmbWindowLevel",
    "chkPreventDragging",
    "sliOpacity",
    "chkWidgetHidden",
    "cmbHidingTime",
    "chkIgnoreMouse",
});

// All 34 entries are filled. A key here with no gathered control, such as font italics or the last
// selected tab, is written from its global as it stands.
constexpr std::array<const char*, 34> writeOrder = {
    KEY_ENABLE_TOOLTIPS,
    KEY_ENABLE_BALLOON_TOOLTIPS,
    KEY_SHOW_TASKBAR,
    KEY_GAUGE_SIZE,
    KEY_SCROLL_WHEEL_DIRECTION,
    KEY_GAUGE_FUNCTIONS,
    KEY_PLANET_SELECTION,
    KEY_ASPECT_HIDDEN,
    KEY_WIDGET_POSITION,
    KEY_WIDGET_LANDSCAPE,
    KEY_WIDGET_PORTRAIT,
    KEY_LANDSCAPE_HOFFSET,
    KEY_LANDSCAPE_YOFFSET,
    KEY_PORTRAIT_HOFFSET,
    KEY_PORTRAIT_YOFFSET,
    KEY_PREFS_FONT,
    KEY_PREFS_FONT_SIZE,
    KEY_PREFS_FONT_ITALICS,
    KEY_PREFS_FONT_COLOUR,
    KEY_WINDOW_LEVEL,
    KEY_PREVENT_DRAGGING,
    KEY_OPACITY,
    KEY_WIDGET_HIDDEN,
    KEY_HIDING_TIME,
    KEY_IGNORE_MOUSE,
    KEY_STARTUP,
    KEY_ENABLE_SOUNDS,
    KEY_LAST_SELECTED_TAB,
    KEY_DEBUG,
    KEY_DBL_CLICK_COMMAND,
    KEY_OPEN_FILE,
    KEY_DEFAULT_EDITOR,
    KEY_MAXIMISE_FORM_X,
    KEY_MAXIMISE_FORM_Y,
};

} // namespace

std::span<const char* const> saveGatherOrder() {
    return gatherOrder;
}

// This order also sets the order in which values reach the save base and the file.
std::span<const char* const> saveWriteOrder() {
    return writeOrder;
}
