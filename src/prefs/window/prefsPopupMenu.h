#pragma once
// The preferences window's own pop-up menu, opened by a right-click on the
// window or on its pages, and what it offers.
class PlanetPrefs;
class QEvent;
class QMenu;
class QObject;

QMenu* buildPrefsPopupMenu(PlanetPrefs& form);
// Watches the pages and the about text for a right-click.
void watchRightClicks(PlanetPrefs& form);
// True when event is a right-button press on a watched control: the menu opens.
bool fRightClickOpensMenu(PlanetPrefs& form, QObject* watched, QEvent* event);
