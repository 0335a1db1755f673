#pragma once
// The tab icons: two pictures per tab, named by the tab's file word, the colour
// scheme and the size word, read from resources/images beside the program.
#include <QString>

class PlanetPrefs;

// "dark" for the stored scheme "dark", else "light".
QString fStoredShade();
// The program-relative path of one icon: the pressed icon always uses size 600.
QString fTabIconPath(const char* iconWord, const QString& shade, qint32 iconSize, bool pressed);
// Loads every icon of the scheme that exists; a missing file keeps the picture
// the image control has.
void setIconImages(PlanetPrefs& form, const QString& shade);
