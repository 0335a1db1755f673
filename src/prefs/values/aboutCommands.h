#pragma once
// The About page's buttons and the Development page's source link.

void btnUpdate_Click();
void btnFacebook_Click();
void btnAboutDebugInfo_Click();
void btnDonate_Click();
void lblGitHub_DblClick();
