#include "settings/settingsKeys.h"

#include "settings/globals.h"
#include "settings/settingsKeyNames.h"

#include <array>

namespace {

// key, its global, default, written by Save, how it is read at start-up
constexpr std::array keyTable = std::to_array<SettingKey>({
    {KEY_STARTUP, &gblStartup, "1", true, ReadRule::FromSection},
    {KEY_GAUGE_FUNCTIONS, &gblGaugeFunctions, "1", true, ReadRule::FromSection},
    {KEY_PLANET_SELECTION, &gblPlanetSelection, "0", true, ReadRule::FromSection},
    {KEY_ENABLE_TOOLTIPS, &gblEnableTooltips, "1", true, ReadRule::FromSection},
    {KEY_ENABLE_BALLOON_TOOLTIPS, &gblEnableBalloonTooltips, "1", true, ReadRule::FromSection},
    {KEY_SHOW_TASKBAR, &gblShowTaskbar, "0", true, ReadRule::FromSection},
    {KEY_GAUGE_SIZE, &gblGaugeSize, "25", true, ReadRule::FromSection},
    {KEY_SCROLL_WHEEL_DIRECTION, &gblScrollWheelDirection, "1", true, ReadRule::FromSection},
    {KEY_ASPECT_HIDDEN, &gblAspectHidden, "0", true, ReadRule::FromSection},
    {KEY_WIDGET_POSITION, &gblWidgetPosition, "0", true, ReadRule::FromSection},
    {KEY_WIDGET_LANDSCAPE, &gblWidgetLandscape, "0", true, ReadRule::FromSection},
    {KEY_WIDGET_PORTRAIT, &gblWidgetPortrait, "0", true, ReadRule::FromSection},
    {KEY_LANDSCAPE_HOFFSET, &gblLandscapeHoffset, nullptr, true, ReadRule::FromSection},
    {KEY_LANDSCAPE_YOFFSET, &gblLandscapeYoffset, nullptr, true, ReadRule::FromSection},
    {KEY_PORTRAIT_HOFFSET, &gblPortraitHoffset, nullptr, true, ReadRule::FromSection},
    {KEY_PORTRAIT_YOFFSET, &gblPortraitYoffset, nullptr, true, ReadRule::FromSection},
    {KEY_PREFS_FONT, &gblPrefsFont, "times new roman", true, ReadRule::FromSection},
    {KEY_PREFS_FONT_SIZE, &gblPrefsFontSize, "8", true, ReadRule::FromSection},
    {KEY_PREFS_FONT_ITALICS, &gblPrefsFontItalics, "false", true, ReadRule::FromSection},
    {KEY_PREFS_FONT_COLOUR, &gblPrefsFontColour, "0", true, ReadRule::FromSection},
    {KEY_ENABLE_SOUNDS, &gblEnableSounds, "1", true, ReadRule::FromSection},
    {KEY_DEBUG, &gblDebug, "0", true, ReadRule::FromSection},
    {KEY_DBL_CLICK_COMMAND, &gblDblClickCommand, nullptr, true, ReadRule::FromSection},
    {KEY_OPEN_FILE, &gblOpenFile, nullptr, true, ReadRule::FromSection},
    {KEY_DEFAULT_EDITOR, &gblDefaultEditor, nullptr, true, ReadRule::FromSection},
    {KEY_MAXIMISE_FORM_X, &gblMaximiseFormX, nullptr, true, ReadRule::FromPlanetSection},
    {KEY_MAXIMISE_FORM_Y, &gblMaximiseFormY, nullptr, true, ReadRule::FromPlanetSection},
    {KEY_LAST_SELECTED_TAB, &gblLastSelectedTab, "general", true, ReadRule::FromSection},
    {KEY_SKIN_THEME, &gblSkinTheme, "dark", false, ReadRule::FromSection},
    {KEY_WINDOW_LEVEL, &gblWindowLevel, "1", true, ReadRule::FromSection},
    {KEY_PREVENT_DRAGGING, &gblPreventDragging, "0", true, ReadRule::FromSection},
    {KEY_OPACITY, &gblOpacity, "100", true, ReadRule::FromSection},
    {KEY_WIDGET_HIDDEN, &gblWidgetHidden, nullptr, true, ReadRule::SetToZero},
    {KEY_HIDING_TIME, &gblHidingTime, "0", true, ReadRule::FromSection},
    {KEY_IGNORE_MOUSE, &gblIgnoreMouse, "0", true, ReadRule::FromSection},
    {KEY_FIRST_TIME_RUN, &gblFirstTimeRun, "true", false, ReadRule::FromSection},
    {KEY_FORM_X_POS, &gblFormXPos, nullptr, false, ReadRule::NotRead},
    {KEY_FORM_Y_POS, &gblFormYPos, nullptr, false, ReadRule::NotRead},
    {KEY_UNHIDE, &gblUnhide, nullptr, false, ReadRule::NotRead},
});

} // namespace

std::span<const SettingKey> settingsKeys() {
    return keyTable;
}

const SettingKey* fFindSettingKey(const QString& name) {
    for (const SettingKey& key : keyTable) {
        if (name.compare(QLatin1String(key.name), Qt::CaseInsensitive) == 0) {
            return &key;
        }
    }
    return nullptr;
}
