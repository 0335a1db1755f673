#pragma once
// The Save button is off until something is changed; every change of a control
// that Save would write switches it on.
class PrefsControls;

void enableSave(PrefsControls& controls);
