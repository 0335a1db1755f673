#pragma once
// The Help and Close buttons below the pages; Save has a file of its own.
class PrefsControls;

void btnHelp_Click();
void btnCancel_Click(PrefsControls& controls);
