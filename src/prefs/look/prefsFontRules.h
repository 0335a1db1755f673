#pragma once
// Font sizes as the preferences window stores and applies them.
#include <QString>
#include <QtGlobal>

// The whole number of points nearest to points, halves to the even neighbour
// (8.5 -> 8, 9.5 -> 10); raises error 6 when it does not fit in 16 bits.
qint16 fPrefsFontPointSize(double points);

// The size the window's controls are drawn in: a size above 0 within the range
// a window of this design stays readable in; 0 or less keeps the designed size.
inline constexpr int SMALLEST_WINDOW_FONT = 6;
inline constexpr int LARGEST_WINDOW_FONT = 24;
int fWindowFontSize(int points);

// A size as a person writes it: at most one decimal, none when it is whole.
QString fFontSizeText(double points);

// A stored italic flag: "true" or "false" in any case, or a number (not 0 is
// true); raises error 13 for any other text.
bool fFontItalicFlag(const QString& text);

// The flag as the window stores it: "True" or "False".
QString fFontItalicText(bool italic);
