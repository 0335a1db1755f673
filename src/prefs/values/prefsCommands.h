#pragma once
// The commands of the preferences window beyond its controls: Save, Help,
// Close, the two file choosers, the About page's buttons and the source link.
#include <QString>

class PlanetPrefs;
class PrefsControls;

void connectPrefsCommands(PlanetPrefs& form);

void btnHelp_Click();
void btnOpenFile_Click(PrefsControls& controls);
void btnDefaultEditor_Click(PrefsControls& controls);
void btnUpdate_Click();
void btnFacebook_Click();
void btnAboutDebugInfo_Click();
void btnDonate_Click();
void lblGitHub_DblClick();
