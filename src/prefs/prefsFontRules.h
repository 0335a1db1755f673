#pragma once
// Font sizes as the preferences window stores and applies them.
#include <QtGlobal>

// The whole number of points nearest to points, halves to the even neighbour
// (8.5 -> 8, 9.5 -> 10); raises error 6 when it does not fit in 16 bits.
qint16 fPrefsFontPointSize(double points);
