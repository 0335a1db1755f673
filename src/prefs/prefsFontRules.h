#pragma once
// Font sizes as the preferences window stores and applies them.
#include <QString>
#include <QtGlobal>

// The whole number of points nearest to points, halves to the even neighbour
// (8.5 -> 8, 9.5 -> 10); raises error 6 when it does not fit in 16 bits.
qint16 fPrefsFontPointSize(double points);

// A stored italic flag: "true" or "false" in any case, or a number (not 0 is
// true); raises error 13 for any other text.
bool fFontItalicFlag(const QString& text);

// The flag as the window stores it: "True" or "False".
QString fFontItalicText(bool italic);
