#pragma once
// Where the pages, tab buttons and the Help / Save / Close row of the
// preferences window stand, in twips, and which page shows.
#include "prefs/model/prefsTwips.h"

class PrefsControls;
class QWidget;
struct PrefsTab;

// A control's place in twips of its container.
TwipsRect fTwipsOf(const QWidget& control);

// Puts the about text's scroll-bar cover at the About button's right edge and
// returns the window width that edge asks for.
qint32 placeScrollbarCover(PrefsControls& controls);
// The tab buttons in their row, the pages as wide as the row with the first
// one showing, and Save and Close at the right, Help at the left.
void layOutTabsAndButtons(PrefsControls& controls);

// Every page at its own fixed height.
void setDesignedPageHeights(PrefsControls& controls);
// Every page the About page's size.
void setPagesToAboutSize(PrefsControls& controls);

// Shows tab's page with its button bordered and the button row below it, and
// stores the tab as the last one shown.
void showTabPage(PrefsControls& controls, const PrefsTab& tab);
