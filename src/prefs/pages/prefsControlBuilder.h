#pragma once
// Builds the controls of a table of rows into a container, at their designed
// places, and adds each to the window's enumeration: label, control, note.
#include "prefs/model/prefsRows.h"

class PrefsControls;
struct TabControls;
class QWidget;

void buildPrefsRows(std::span<const PrefsRow> rows, QWidget& container, PrefsControls& controls);

// Places a tab's page (and the borderless frame inside it, when it has one,
// with the same margins) at a rectangle in twips of the window.
void setPageTwips(const TabControls& tab, const TwipsRect& twips);
