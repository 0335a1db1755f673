#pragma once
// Fills the typed members of the window's controls (PrefsControls::ui) from
// the controls built. The one place a control is looked up by its name.
class PrefsControls;

// Each member takes the first control built under its name. Error 91 when
// there is none, or it is not of the member's class: a member is never left
// empty for a handler to find later.
void fillPrefsUi(PrefsControls& controls);
