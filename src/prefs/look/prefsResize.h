#pragma once
// Corner resizing of the preferences window. While it is on, the window keeps
// its shape and every control, its font and the tab icons grow with it, always
// scaled from the layout captured when it was switched on; while it is off the
// window keeps its designed width and the height fitted to the tab shown.
#include <QtGlobal>
#include <vector>

class PlanetPrefs;
class PrefsControls;

// One control's place in twips of its container and its font size in points,
// at the moment resizing was switched on; all 0 for a control that is not scaled.
struct ControlPosition {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    float fontSize = 0;
};

// What corner resizing keeps from one resize to the next: whether it is on,
// the height fitted to the button row while it is off, and the baseline every
// resize scales from (one record per control, in enumeration order, and the
// inner size in twips when it was captured).
struct PrefsResizeState {
    bool prefsResizingEnabled = false;
    qint32 prefsFittedHeight = 0;
    std::vector<ControlPosition> prefsControlPositions;
    float prefsBaseScaleWidth = 0;
    float prefsBaseScaleHeight = 0;
    bool prefsInFormResize = false;
};

inline constexpr qint32 PREFS_DESIGNED_WIDTH = 9090;
inline constexpr qint32 PREFS_WIDTH_TOLERANCE = 9085;
// The shape kept while resizing: height to width.
inline constexpr qint32 PREFS_SHAPE_HEIGHT = 11055;
inline constexpr qint32 PREFS_SHAPE_WIDTH = PREFS_DESIGNED_WIDTH;

// The box's handler: it works on the window the box is in.
void chkEnableResizing_Click(PrefsControls& controls);
// What ticking the box does: the box ticked, the layout as it is now the baseline.
void switchOnCornerResizing(PlanetPrefs& form);
// While corner resizing is off the window's one size is also its smallest and
// largest, which is what makes a tiling window manager float it at that size;
// while it is on, any size goes.
void fitPrefsSizeHints(PlanetPrefs& form);
// Resizes the window to an inner size of width x height pixels, the hints
// following.
void resizePrefsInner(PlanetPrefs& form, int width, int height);
// The window's resize event.
void Form_Resize(PlanetPrefs& form);
// Makes the layout as it is now the baseline every later resize scales from.
void SaveSizes(PlanetPrefs& form);
void ResizeControls(PlanetPrefs& form);
// The tab icons of the size word for the window's width.
void loadHigherResImages(PlanetPrefs& form);
