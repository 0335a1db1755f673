#pragma once
// What each control of the preferences window does when it changes, by the
// user or while the window loads: every change enables Save, and the controls
// marked "*" (and a few others) act on the running widget at once.
class PlanetPrefs;

// Connects every control's change to its handler.
void connectPrefsHandlers(PlanetPrefs& form);

void enableSave(PlanetPrefs& form);
void sliGaugeSize_Change(PlanetPrefs& form);
// A resize made on the widget itself (Ctrl + wheel) moves the size slider of a
// loaded window without running its handler or enabling Save.
void followGaugeSize(PlanetPrefs& form);
void sliOpacity_Change(PlanetPrefs& form);
void cmbScrollWheelDirection_Click(PlanetPrefs& form);
void chkShowTaskbar_Click(PlanetPrefs& form);
void chkEnableBalloonTooltips_Click(PlanetPrefs& form);
void chkIgnoreMouse_Click(PlanetPrefs& form);
void chkWidgetHidden_Click(PlanetPrefs& form);
void cmbAspectHidden_Click(PlanetPrefs& form);
void chkPreventDragging_Click(PlanetPrefs& form);
void cmbDebug_Click(PlanetPrefs& form);
void cmbWidgetPosition_Click(PlanetPrefs& form);
void txtDefaultEditor_Change(PlanetPrefs& form);
