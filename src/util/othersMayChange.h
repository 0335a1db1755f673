#pragma once
// Whether a file or folder is the user's alone to change.
#include <QString>

// True when someone besides this user (and the superuser, who can change
// anything) may change what is at path: its group or others may write it, or
// another user owns it. A path with nothing at it is false: its folder decides
// who may put something there.
bool fOthersMayChange(const QString& path);
