#pragma once
// Making the settings folder and file: the user's alone (no access for others)
// whatever the umask, and when that cannot be done, one line on stderr that
// names the path and the reason beside the error box.
#include <QString>

// The folder with every missing level made (rwx------ at most); false, said on
// stderr, when it cannot be.
bool fMakeSettingsFolder(const QString& folder);

// An empty file made at path when none is there (rw------- at most), never
// emptying one; false, said on stderr, when it cannot be, or when something
// other than a regular file (a FIFO, socket or device) is there: that is found
// out at once, never waited on.
bool fMakeSettingsFile(const QString& path);

// Takes every access of other users off path when it is ours and has some
// (a folder or file made before they were made private), with one line on
// stderr that says so; a path that is not there or not ours is left alone.
void tightenForOwner(const QString& path);

// Says on stderr that no settings folder can be found, and why.
void sayNoSettingsFolder(const QString& reason);

// Says on stderr when path (the settings file or its folder) can be changed
// by other users: its mode is kept, the owner chose it.
void warnIfOthersMayWrite(const QString& path);
