#pragma once
// What a double-click on the planet starts: the command with elevated rights,
// or with Shift the file. Each starts exactly what the preferences show, or
// nothing and says why; a start that fails is said once it has failed.
#include <QString>

// Runs the expanded command through the elevation prompt in the program's
// folder. Refused while it holds a control character, or while other users may
// change the settings file or its folder (they could put their own command there).
void runDblClickCommand(const QString& command);

// Opens the file (or link) in the program's folder; refused while it holds a
// control character.
void openDblClickFile(const QString& file);
