#pragma once
// Save: the controls into the settings, start at login, the settings file in
// one replacement, then everything applied again to the running widget.
#include <QString>

class PrefsControls;

void btnSave_Click(PrefsControls& controls);

// Remembers what Save would write with the controls as they are and what the
// file holds, so Save later writes only what the user changed: called once the
// window has loaded its values.
void rememberPrefsSaveBase(PrefsControls& controls);
// The same for one key, which the program changed outside the window.
void rememberPrefsSaveBaseOf(PrefsControls& controls, const QString& key);

// The name start at login is registered under, and the program it starts.
inline constexpr auto START_AT_LOGIN_NAME = "planetWidget";
QString fStartAtLoginProgram();
