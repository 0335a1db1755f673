#pragma once
// Tests reach the preferences window's controls by the names the tables give
// them, as a user or a screen reader tells them apart: the first control of a
// name in the order the window built them.
#include "prefs/model/prefsControls.h"

// nullptr when no control bears the name.
QWidget* fNamedControl(const PrefsControls& controls, const QString& name);

// Error 91 when no control of that class bears the name.
template <class T> T& namedControl(const PrefsControls& controls, const QString& name) {
    return fObject(qobject_cast<T*>(fNamedControl(controls, name)));
}
