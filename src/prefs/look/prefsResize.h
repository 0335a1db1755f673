#pragma once
// Corner resizing of the preferences window. While it is on, the window keeps
// its shape and every control, its font and the tab icons grow with it, always
// scaled from the layout captured when it was switched on; while it is off the
// window keeps its designed width and the height fitted to the tab shown.
#include "framework/cForm.h"

#include <QtGlobal>
#include <vector>

class PrefsControls;
class QWidget;
struct PrefsScheme;
struct PrefsTab;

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
    // The screen fit resizes the window itself; those sizes are its own doing.
    bool prefsInScreenFit = false;
};

// What corner resizing and the screen fit need of the window they size. The
// preferences window implements it, so neither includes the window.
class PrefsResizable {
public:
    virtual QWidget& widget() = 0;
    virtual PrefsControls& controls() = 0;
    virtual PrefsResizeState& resizeState() = 0;
    // The outer window in twips, and its inner (client) area; a new outer
    // size keeps the frame the window manager adds.
    virtual qint32 Width() const = 0;
    virtual qint32 Height() const = 0;
    virtual qint32 ScaleWidth() const = 0;
    virtual qint32 ScaleHeight() const = 0;
    virtual void setWidth(qint32 twips) = 0;
    virtual void setHeight(qint32 twips) = 0;
    virtual fw::FormWindowState WindowState() const = 0;
    // The pages' heights for the resizing state, and the baseline when it is on.
    virtual void setframeHeights() = 0;
    // While resizing is off: the height that ends the inner area below the
    // button row, with the frame the window has now.
    virtual void fitHeightToButtonRow() = 0;
    virtual void picButtonMouseUpEvent(const PrefsTab& tab) = 0;
    // The size word of the tab icons on show, and the scheme that draws them.
    virtual qint32& iconSize() = 0;
    virtual PrefsScheme& colourScheme() = 0;
    // Unloads the window and loads a fresh one in its designed state, shown
    // where the old one was; answers the fresh one.
    virtual PrefsResizable& loadAfreshInPlace() = 0;

protected:
    ~PrefsResizable() = default;
};

inline constexpr qint32 PREFS_DESIGNED_WIDTH = 9090;
inline constexpr qint32 PREFS_WIDTH_TOLERANCE = 9085;
// The shape kept while resizing: height to width.
inline constexpr qint32 PREFS_SHAPE_HEIGHT = 11055;
inline constexpr qint32 PREFS_SHAPE_WIDTH = PREFS_DESIGNED_WIDTH;

// The box's handler: the window's corner resizing follows the box.
void chkEnableResizing_Click(PrefsControls& controls);
// Corner resizing on (the layout as it is now the baseline) or off (the
// window built again at its designed size).
void setCornerResizing(PrefsResizable& form, bool on);
// What ticking the box does: the box ticked, the layout as it is now the baseline.
void switchOnCornerResizing(PrefsResizable& form);
// While corner resizing is off the window's one size is also its smallest and
// largest, which is what makes a tiling window manager float it at that size;
// while it is on, any size goes.
void fitPrefsSizeHints(PrefsResizable& form);
// Resizes the window to an inner size of width x height pixels, the hints
// following.
void resizePrefsInner(PrefsResizable& form, int width, int height);
// The window's resize event.
void Form_Resize(PrefsResizable& form);
// Makes the layout as it is now the baseline every later resize scales from.
void SaveSizes(PrefsResizable& form);
void ResizeControls(PrefsResizable& form);
// The tab icons of the size word for the window's width.
void loadHigherResImages(PrefsResizable& form);
