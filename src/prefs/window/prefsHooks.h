#pragma once
// The calls up a layer that the preferences window answers.

// Sets ProgramHooks::settingChangedByProgram: a loaded window follows a setting
// the program changed of its own accord.
void installPrefsHooks();
