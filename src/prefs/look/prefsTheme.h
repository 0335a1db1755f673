#pragma once
// The preferences window's two colour schemes: colouring the window, the tab
// icons of the scheme, the three "Theme Colours" entries of its pop-up menu and
// the automatic mode that follows the desktop. Every change of scheme is
// written to skinTheme at once.
#include <QtGlobal>

class PlanetPrefs;
class QMenu;

// The colour a scheme change last saw on the desktop; 0 before the first.
extern quint32 gblStoredThemeColour;

void setThemeShade(PlanetPrefs& form, int red, int green, int blue);
// Applies the stored scheme; the captions stay at their design text.
void adjustPrefsTheme(PlanetPrefs& form);
void setThemeColour(PlanetPrefs& form);
void setModernThemeColours(PlanetPrefs& form);
void mnuDark_Click(PlanetPrefs& form);
void mnuLight_Click(PlanetPrefs& form);
void mnuAuto_Click(PlanetPrefs& form);
void themeTimer_Timer(PlanetPrefs& form);
// The icons of the scheme the pop-up menu shows checked, at the window's
// current icon size.
void setIconImagesOfCheckedScheme(PlanetPrefs& form);

// Connects the submenu's entries, the window's theme timer and the desktop's
// palette changes to the procedures above.
void connectThemeEntries(PlanetPrefs& form, QMenu& themes);
