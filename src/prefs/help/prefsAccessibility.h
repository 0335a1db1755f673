#pragma once
// How a screen reader names the controls of the preferences window: each
// control by the label left of it, described by its note, both taken from the
// row that builds it, so a new row is named without more code.
#include "prefs/model/prefsRows.h"

#include <QString>

class PrefsControls;

// A label's text as a name: no trailing colon, asterisk or blanks, no
// mnemonic marks ("Gauge Size :" gives "Gauge Size", "&Save" gives "Save").
QString fAccessibleText(const char* text);

// The name of the control of rows[index]: its label's text; a check box with a
// label adds its own caption after it ("Audio: Enable Sounds for the
// Animations"); a check box or button without one, its caption; anything else,
// the label of the nearest row above it in the same container. Empty when none
// of these exists.
QString fRowAccessibleName(std::span<const PrefsRow> rows, std::size_t index);

// Ties each built row's label to its control (the label's buddy) and gives the
// control its name and its note as description. A control the rule leaves
// unnamed takes the caption of the page it is on.
void nameRowControls(std::span<const PrefsRow> rows, const PrefsControls& controls);
