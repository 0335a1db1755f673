#pragma once
// Ties each control of the preferences window to the handler its row names:
// a change of a check box, list, text box or slider, a click of a button, a
// double-click of a link label, a press on a slider's handle.
class PrefsControls;
struct PrefsTables;

void connectPrefsHandlers(PrefsControls& controls, const PrefsTables& tables);
