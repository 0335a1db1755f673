#pragma once
// The one rule for every sound the program makes.
#include <QString>

// Plays the named file of the program's sounds folder without waiting for it,
// cutting short a sound still playing; nothing happens when sounds are switched
// off or the file is not there.
void playSound(const QString& name);
