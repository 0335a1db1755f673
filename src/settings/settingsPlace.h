#pragma once
// Making the settings folder and file: never writable by other users whatever
// the umask, and when that cannot be done, one line on stderr that names the
// path and the reason beside the error box.
#include <QString>

// The folder with every missing level made (rwxr-xr-x at most); false, said on
// stderr, when it cannot be.
bool fMakeSettingsFolder(const QString& folder);

// An empty file made at path when none is there (rw-r--r-- at most), never
// emptying one; false, said on stderr, when it cannot be.
bool fMakeSettingsFile(const QString& path);

// Says on stderr that no settings folder can be found, and why.
void sayNoSettingsFolder(const QString& reason);

// Says on stderr when path (the settings file or its folder) can be changed
// by other users: its mode is kept, the owner chose it.
void warnIfOthersMayWrite(const QString& path);
