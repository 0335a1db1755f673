#pragma once
// A loaded preferences window following a setting the program changed of its
// own accord (programChangedSetting): the lock or the functions from the menu,
// a drop, Ctrl + wheel, the hiding timer.
#include <QString>

class PrefsControls;

// The controls that edit key show its global again, as the load would, without
// their handlers and without switching Save on; Save takes the new value as
// where it starts from, so it stores what the window shows and never puts back
// a value the window had before.
void followProgramSetting(PrefsControls& controls, const QString& key);
