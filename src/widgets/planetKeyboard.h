#pragma once
// The planet for keyboard and screen-reader users: the menu key and Shift+F10
// open its menu at the middle of the planet, and its window is named for
// screen readers.
#include <QPoint>

class QWidget;

// Whether a key-down (virtual key code and modifier mask) asks for the menu.
bool fAsksForPlanetMenu(int KeyCode, int Shift);
// The middle of the planet on the screen; (0, 0) while there is no planet.
QPoint fPlanetCentreOnScreen();
// Opens the menu at the planet's middle when the key asks for it.
void openMenuByKey(int KeyCode, int Shift);
// The name and description screen readers give the planet's window.
void namePlanetWindow(QWidget& window);
