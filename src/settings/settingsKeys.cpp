/*
 * Holds the single table of settings keys. Each row pairs a name with the global QString it fills,
 * its default text (nullptr for none) and how start-up reading treats it. settingsKeys hands out
 * the whole table as a span, which reading, validating and saving walk in row order, and
 * fFindSettingKey looks up one row by name. std::to_array works out the row count, so a new row
 * needs no size change. The table is static and constexpr, so the row pointers that are handed out
 * stay valid for the whole run.
 */
#include "settings/settingsKeys.h"

#include "settings/globals.h"
#include "settings/settingsKeyNames.h"

#include <array>

namespace {

// key, its global, default, how it is read at start-up (what Save writes is its
// own order, in the preferences window)
constexpr std::array keyTable = std::to_array<SettingKey>({
    {KEY_STARTUP, &gblStartup, "1", ReadRule::FromSection},
    {KEY_GAUGE_FUNCTIONS, &gblGaugeFunctions, "1", ReadRule::FromSection},
    {KEY_PLANET_SELECTION, &gblPlanetSelection, "0", ReadRule::FromSection},
    {KEY_ENABLE_TOOLTIPS, &gblEnableTooltips, "1", ReadRule::FromSection},
    {KEY_ENABLE_BALLOON_TOOLTIPS, &gblEnableBalloonTooltips, "1", ReadRule::FromSection},
    {KEY_SHOW_TASKBAR, &gblShowTaskbar, "0", ReadRule::FromSection},
    {KEY_GAUGE_SIZE, &gblGaugeSize, "25", ReadRule::FromSection},
    {KEY_SCROLL_WHEEL_DIRECTION, &gblScrollWheelDirection, "1", ReadRule::FromSection},
    {KEY_ASPECT_HIDDEN, &gblAspectHidden, "0", ReadRule::FromSection},
    {KEY_WIDGET_POSITION, &gblWidgetPosition, "0", ReadRule::FromSection},
    {KEY_WIDGET_LANDSCAPE, &gblWidgetLandscape, "0", ReadRule::FromSection},
    {KEY_WIDGET_PORTRAIT, &gblWidgetPortrait, "0", ReadRule::FromSection},
    {KEY_LANDSCAPE_HOFFSET, &gblLandscapeHoffset, nullptr, ReadRule::FromSection},
    {KEY_LANDSCAPE_YOFFSET, &gblLandscapeYoffset, nullptr, ReadRule::FromSection},
    {KEY_PORTRAIT_HOFFSET, &gblPortraitHoffset, nullptr, ReadRule::FromSection},
    {KEY_PORTRAIT_YOFFSET, &gblPortraitYoffset, nullptr, ReadRule::FromSection},
    {KEY_PREFS_FONT, &gblPrefsFont, "times new roman", ReadRule::FromSection},
    {KEY_PREFS_FONT_SIZE, &gblPrefsFontSize, "8", ReadRule::FromSection},
    {KEY_PREFS_FONT_ITALICS, &gblPrefsFontItalics, "false", ReadRule::FromSection},
    {KEY_PREFS_FONT_COLOUR, &gblPrefsFontColour, "0", ReadRule::FromSection},
    {KEY_ENABLE_SOUNDS, &gblEnableSounds, "1", ReadRule::FromSection},
    {KEY_DEBUG, &gblDebug, "0", ReadRule::FromSection},
    {KEY_DBL_CLICK_COMMAND, &gblDblClickCommand, nullptr, ReadRule::FromSection},
    {KEY_OPEN_FILE, &gblOpenFile, nullptr, ReadRule::FromSection},
    {KEY_DEFAULT_EDITOR, &gblDefaultEditor, nullptr, ReadRule::FromSection},
    {KEY_MAXIMISE_FORM_X, &gblMaximiseFormX, nullptr, ReadRule::FromPlanetSection},
    {KEY_MAXIMISE_FORM_Y, &gblMaximiseFormY, nullptr, ReadRule::FromPlanetSection},
    {KEY_LAST_SELECTED_TAB, &gblLastSelectedTab, "general", ReadRule::FromSection},
    {KEY_SKIN_THEME, &gblSkinTheme, "dark", ReadRule::FromSection},
    {KEY_WINDOW_LEVEL, &gblWindowLevel, "1", ReadRule::FromSection},
    {KEY_PREVENT_DRAGGING, &gblPreventDragging, "0", ReadRule::FromSection},
    {KEY_OPACITY, &gblOpacity, "100", ReadRule::FromSection},
    {KEY_WIDGET_HIDDEN, &gblWidgetHidden, nullptr, ReadRule::SetToZero},
    {KEY_HIDING_TIME, &gblHidingTime, "0", ReadRule::FromSection},
    {KEY_IGNORE_MOUSE, &gblIgnoreMouse, "0", ReadRule::FromSection},
    {KEY_FIRST_TIME_RUN, &gblFirstTimeRun, "true", ReadRule::FromSection},
    {KEY_FORM_X_POS, &gblFormXPos, nullptr, ReadRule::NotRead},
    {KEY_FORM_Y_POS, &gblFormYPos, nullptr, ReadRule::NotRead},
    {KEY_UNHIDE, &gblUnhide, nullptr, ReadRule::NotRead},
});

} // namespace

// The span views the static table itself, so it never dangles and keeps the table's row order.
std::span<const SettingKey> settingsKeys() {
    return keyTable;
}

// Walks the rows in table order and returns the first whose name equals the given name, ignoring
// case; for example "GAUGESIZE" finds the gaugeSize row.
const SettingKey* fFindSettingKey(const QString& name) {
    for (const SettingKey& key : keyTable) {
        // QLatin1String compares against the Latin-1 key name without building a QString.
        if (name.compare(QLatin1String(key.name), Qt::CaseInsensitive) == 0) {
            return &key;
        }
    }
    // An unknown name, including an empty one, gives nullptr, so callers must check before use.
    return nullptr;
}
