#pragma once
// Settings the program changes of its own accord, outside the preferences
// window: a menu command, a drop, Ctrl + wheel, the hiding timer. The window
// is loaded at start and Save writes only what changed since it loaded, so it
// has to hear of each such change, or its Save would undo what it never saw.

enum class StoredBy {
    NowInFile, // written to the settings file at once
    Save,      // only Save writes it (the size set with the wheel)
};

// The key's global holds the new value: written to the settings file unless
// only Save writes it, then told to a loaded preferences window
// (ProgramHooks::settingChangedByProgram).
void programChangedSetting(const char* key, StoredBy storedBy = StoredBy::NowInFile);
