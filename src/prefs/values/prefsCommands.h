#pragma once
// The commands of the preferences window's buttons and its source link: Help,
// Close, the two file choosers, the About page's buttons. Save has its own file.
#include <QString>

class PrefsControls;

void btnHelp_Click();
void btnCancel_Click(PrefsControls& controls);
void btnOpenFile_Click(PrefsControls& controls);
void btnDefaultEditor_Click(PrefsControls& controls);
void btnUpdate_Click();
void btnFacebook_Click();
void btnAboutDebugInfo_Click();
void btnDonate_Click();
void lblGitHub_DblClick();
