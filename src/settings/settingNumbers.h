#pragma once
// What the number settings mean. The settings file keeps them as decimal text
// ("75", "12.5"); these read it the one way the program reads a number: the
// number at the start of the text, 0 when there is none ("", "abc").
#include "util/numberText.h"

#include <QString>

// The number itself: a font size, a window level, a position.
inline double fSettingNumber(const QString& value) {
    return Val(value);
}
// A percentage as a fraction: a size or an opacity of "75" is 0.75.
inline double fSettingFraction(const QString& value) {
    return Val(value) / 100;
}
// The nearest whole number, halves to the even one ("12.5" is 12): a list index,
// a check state, a slider position, a colour, an offset. Raises error 6 when it
// does not fit 32 bits ("1e29").
inline qint32 fSettingWhole(const QString& value) {
    return fRoundLong(Val(value));
}
