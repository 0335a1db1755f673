#pragma once
// The preferences window's help on hover: plain tooltips switched by
// enableTooltips, one balloon at a time over the frames, and the two hover
// effects (the about text's scroll-bar cover, the source-code link's colour).
class BalloonHelp;
class PrefsControls;
struct PrefsTables;
class QWidget;

// Sets the plain tooltips of the help table, or clears them when tooltips are off.
void setPrefsTooltips(PrefsControls& controls, const PrefsTables& tables);
// Removes the balloon window; the next balloon builds a new one.
void DestroyToolTip();
// The one balloon manager of the window's help.
BalloonHelp& prefsBalloonHelp();
// Gives the design tooltips and watches the pointer over the controls with
// balloon help or a hover effect; window is the one they are in.
void watchPrefsHelp(QWidget& window, PrefsControls& controls, const PrefsTables& tables);
