/*
 * Declares each settings key name as an inline constexpr C string, so every file that includes
 * this header shares one definition, and the key table in settingsKeys.cpp pairs each name with
 * its global, its default and its read rule.
 */
#pragma once
// The name of every settings key, spelled here and nowhere else. Key names are
// matched without regard to case in the file, so these are the spellings written.

inline constexpr auto KEY_STARTUP = "startup";
// No two names may match when case is ignored: fFindSettingKey returns the first row that matches,
// so a later name that differs only in case would never be found.
inline constexpr auto KEY_GAUGE_FUNCTIONS = "gaugeFunctions";
inline constexpr auto KEY_PLANET_SELECTION = "planetSelection";
inline constexpr auto KEY_ENABLE_TOOLTIPS = "enableTooltips";
inline constexpr auto KEY_ENABLE_BALLOON_TOOLTIPS = "enableBalloonTooltips";
inline constexpr auto KEY_SHOW_TASKBAR = "showTaskbar";
inline constexpr auto KEY_GAUGE_SIZE = "gaugeSize";
inline constexpr auto KEY_SCROLL_WHEEL_DIRECTION = "scrollWheelDirection";
inline constexpr auto KEY_ASPECT_HIDDEN = "aspectHidden";
inline constexpr auto KEY_WIDGET_POSITION = "widgetPosition";
inline constexpr auto KEY_WIDGET_LANDSCAPE = "widgetLandscape";
inline constexpr auto KEY_WIDGET_PORTRAIT = "widgetPortrait";
// The four offset keys have no default in the key table, so each keeps the text it was read with.
inline constexpr auto KEY_LANDSCAPE_HOFFSET = "landscapeHoffset";
inline constexpr auto KEY_LANDSCAPE_YOFFSET = "landscapeYoffset";
inline constexpr auto KEY_PORTRAIT_HOFFSET = "portraitHoffset";
inline constexpr auto KEY_PORTRAIT_YOFFSET = "portraitYoffset";
inline constexpr auto KEY_PREFS_FONT = "prefsFont";
inline constexpr auto KEY_PREFS_FONT_SIZE = "prefsFontSize";
inline constexpr auto KEY_PREFS_FONT_ITALICS = "prefsFontItalics";
inline constexpr auto KEY_PREFS_FONT_COLOUR = "prefsFontColour";
inline constexpr auto KEY_ENABLE_SOUNDS = "enableSounds";
inline constexpr auto KEY_DEBUG = "debug";
inline constexpr auto KEY_DBL_CLICK_COMMAND = "dblClickCommand";
inline constexpr auto KEY_OPEN_FILE = "openFile";
inline constexpr auto KEY_DEFAULT_EDITOR = "defaultEditor";
// Both maximise keys are read from the planet section, whatever section the reader is asked to
// read.
inline constexpr auto KEY_MAXIMISE_FORM_X = "maximiseFormX";
inline constexpr auto KEY_MAXIMISE_FORM_Y = "maximiseFormY";
inline constexpr auto KEY_LAST_SELECTED_TAB = "lastSelectedTab";
inline constexpr auto KEY_SKIN_THEME = "skinTheme";
inline constexpr auto KEY_WINDOW_LEVEL = "windowLevel";
inline constexpr auto KEY_PREVENT_DRAGGING = "preventDragging";
inline constexpr auto KEY_OPACITY = "opacity";
// widgetHidden is never read from the file; it is set to "0" after reading.
inline constexpr auto KEY_WIDGET_HIDDEN = "widgetHidden";
inline constexpr auto KEY_HIDING_TIME = "hidingTime";
inline constexpr auto KEY_IGNORE_MOUSE = "ignoreMouse";
inline constexpr auto KEY_FIRST_TIME_RUN = "firstTimeRun";
// readSettingsFile skips formXPos, formYPos and unhide; the code that uses each one reads it when
// needed.
inline constexpr auto KEY_FORM_X_POS = "formXPos";
inline constexpr auto KEY_FORM_Y_POS = "formYPos";
inline constexpr auto KEY_UNHIDE = "unhide";
