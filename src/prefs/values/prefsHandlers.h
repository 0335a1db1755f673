#pragma once
// What each control of the preferences window does when it changes, by the
// user or while the window loads, besides switching Save on (which the change
// connection does for every control that edits a setting): the controls
// marked "*" (and a few others) act on the running widget at once.
class PrefsControls;
struct PrefsRow;

void sliGaugeSize_Change(PrefsControls& controls);
void sliOpacity_Change(PrefsControls& controls);
void cmbScrollWheelDirection_Click(PrefsControls& controls);
// A check box whose setting takes its flag at once, before Save writes it.
void chkStoresFlag_Click(PrefsControls& controls, const PrefsRow& row);
void chkWidgetHidden_Click(PrefsControls& controls);
void cmbAspectHidden_Click(PrefsControls& controls);
void chkPreventDragging_Click(PrefsControls& controls);
void cmbDebug_Click(PrefsControls& controls);
void cmbWidgetPosition_Click(PrefsControls& controls);
void txtDefaultEditor_Change(PrefsControls& controls);
