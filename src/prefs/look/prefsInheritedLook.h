#pragma once
// Whether a control already shows a colour or a font that it, or a widget
// above it, sets itself. Such a control needs no palette or font of its own to
// show it: what it shows then follows that widget, never the desktop's
// defaults, and each copy it would keep is one more to resolve again whenever
// a parent's changes.
#include <QPalette>
#include <initializer_list>

class QFont;
class QWidget;

bool fShowsSetColour(const QWidget& control, std::initializer_list<QPalette::ColorGroup> groups,
                     QPalette::ColorRole role, const QColor& colour);

// The family, size and slant of the font, each set by the control or above it.
bool fShowsSetFont(const QWidget& control, const QFont& font);
