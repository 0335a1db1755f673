#pragma once
// Numbers as the settings file stores them: decimal text with "." as the
// decimal point whatever the locale.
#include <QString>
#include <QtGlobal>

// The number at the start of text: leading spaces and tabs skipped, an optional
// sign, digits with an optional "." and an optional exponent ("e" or "E", an
// optional sign, digits). Reading stops at the first character that cannot
// continue the number; no number gives 0. Too large a number gives an infinity.
double Val(const QString& text);

// The text of v as a single-precision number: up to 7 significant digits, no
// trailing zeros, no zero before the point, a leading blank unless negative
// (" 412", "-8", " .5", " 1.234568E+08"). Raises error 6 when v does not fit.
QString fStrSingle(double v);

// The nearest 32-bit integer, halves to the even neighbour; raises error 6 when
// the result does not fit (or v is not a number).
qint32 fRoundLong(double v);

// The decimal text of v with at most 15 significant digits, no exponent, no
// trailing zeros, no leading blank ("27", "0.5", "-3"). Infinities and NaN give
// "inf", "-inf" and "nan".
QString fNumberText15(double v);
