#pragma once
// The menu's commands that act on the widget itself. Each is a plain function
// so the preferences window and tests reach it without the popup.

void mnuAbout_Click();
void mnuProgramPreferences_Click();
void mnuHelpSplash_Click();
void menuRestart_Click();
void mnuSwitchOff_Click();
void mnuTurnFunctionsOn_Click();
void mnuLockWidget_Click();
void mnuHideWidget_Click();
void mnuQuit_Click();
