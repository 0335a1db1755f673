#pragma once
// The help the preferences window gives: the plain tooltip of each control and
// the balloon of each frame (and two other controls), with the setting that
// switches it.
#include <span>

struct PlainTooltip {
    const char* control;
    const char* text;
    // Keeps its tooltip when tooltips are switched off.
    bool keptWhenOff = false;
};

enum class HelpSwitch { Tooltips, BalloonTooltips };

struct BalloonHelpRow {
    const char* control;
    HelpSwitch controlledBy;
    const char* title;
    const char* text;
};

// The tooltips setPrefsTooltips sets or clears, in the order it sets them.
std::span<const PlainTooltip> plainTooltips();
// The tooltips of the window's design, which show whatever the settings say.
std::span<const PlainTooltip> designTooltips();
std::span<const BalloonHelpRow> balloonHelpRows();
