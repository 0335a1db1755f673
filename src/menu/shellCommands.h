#pragma once
// The menu's commands that hand a local file or folder to the desktop.

void mnuHelpHTM_Click();
void mnuAppFolder_Click();
void mnuEditWidget_Click();
