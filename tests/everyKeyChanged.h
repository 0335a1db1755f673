#pragma once
// A value other than the default for every key Save writes, as a user's file
// holds them: what the preferences window loads and must write back unchanged.
// widgetPosition stays "0": "1" would switch both locked-orientation lists off;
// preventDragging stays "0": "1" fills the position boxes anew.
#include <utility>

inline constexpr std::pair<const char*, const char*> EVERY_KEY_CHANGED[] = {
    {"enableTooltips", "0"},
    {"enableBalloonTooltips", "0"},
    {"showTaskbar", "1"},
    {"gaugeSize", "60"},
    {"scrollWheelDirection", "0"},
    {"gaugeFunctions", "0"},
    {"planetSelection", "3"},
    {"aspectHidden", "1"},
    {"widgetPosition", "0"},
    {"widgetLandscape", "1"},
    {"widgetPortrait", "1"},
    {"landscapeHoffset", "11"},
    {"landscapeYoffset", "22"},
    {"portraitHoffset", "33"},
    {"portraitYoffset", "44"},
    {"prefsFont", "DejaVu Sans"},
    {"prefsFontSize", "11"},
    {"prefsFontItalics", "true"},
    {"prefsFontColour", "255"},
    {"windowLevel", "2"},
    {"preventDragging", "0"},
    {"opacity", "70"},
    {"hidingTime", "3"},
    {"ignoreMouse", "1"},
    {"startup", "0"},
    {"enableSounds", "0"},
    {"lastSelectedTab", "fonts"},
    {"debug", "1"},
    {"dblClickCommand", "xterm -e top"},
    {"openFile", "/tmp/notes.txt"},
    {"defaultEditor", "/home/me/planet/CMakeLists.txt"},
    {"maximiseFormX", "412"},
    {"maximiseFormY", "300"},
};
