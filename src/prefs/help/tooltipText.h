#pragma once
// Wrapping of the balloon help's paragraphs.
#include <QString>

// The balloons' wrap width, in characters.
inline constexpr int kTooltipWrapWidth = 50;

// Breaks every line of text (lines end in CR LF) longer than width characters
// into lines of at most width characters: at the last space within the first
// width + 1 characters, the space itself dropped, or hard after width
// characters where there is none. Existing breaks stay. Width 0 leaves the
// text alone; a width below 40 wraps at 40.
QString FormatTooltipText(const QString& text, int width);
