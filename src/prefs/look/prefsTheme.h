#pragma once
// The preferences window's two colour schemes: colouring the window, the tab
// icons of the scheme, the three "Theme Colours" entries of its pop-up menu and
// the automatic mode that follows the desktop. Every change of scheme is
// written to skinTheme at once.
#include <QtGlobal>

class PrefsControls;
class PrefsIconCache;
class QMenu;
class QWidget;
namespace fw {
class cTimer;
}

// What a change of scheme works on: the window and its controls, the pop-up
// menu with the scheme entries, the timer of automatic mode and the tab icons
// at the window's icon size. The window holds one for its lifetime.
struct PrefsScheme {
    QWidget& window;
    PrefsControls& controls;
    QMenu* const& popup;
    fw::cTimer& themeTimer;
    PrefsIconCache& iconCache;
    const qint32& iconSize;
};

// The colour a scheme change last saw on the desktop; 0 before the first.
extern quint32 gblStoredThemeColour;

void setThemeShade(PrefsScheme& form, int red, int green, int blue);
// Applies the stored scheme; the captions stay at their design text.
void adjustPrefsTheme(PrefsScheme& form);
void setThemeColour(PrefsScheme& form);
void setModernThemeColours(PrefsScheme& form);
void mnuDark_Click(PrefsScheme& form);
void mnuLight_Click(PrefsScheme& form);
void mnuAuto_Click(PrefsScheme& form);
void themeTimer_Timer(PrefsScheme& form);
// The icons of the scheme the pop-up menu shows checked, at the window's
// current icon size.
void setIconImagesOfCheckedScheme(PrefsScheme& form);

// Connects the submenu's entries, the window's theme timer and the desktop's
// palette changes to the procedures above.
void connectThemeEntries(PrefsScheme& form, QMenu& themes);
