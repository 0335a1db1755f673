#pragma once
// A window level the running window system cannot give (normal on a layer
// surface; below or above where a layer surface could give them and X11 runs)
// takes the other one: the program starts again in place, with everything it
// stored written first.
#include <functional>

// After the user changed the level (Save, or a reload that found another one
// in the file): when the level now needs the other window system, queues one
// restart, which runs once the current event is over. Start-up never calls
// it: a start runs on the system chosen before it, whatever the file says.
void restartForWindowLevel();

// What the restart does last, once the forms are unloaded and the kept
// settings writes flushed: replaces the process (platform::restartProgram),
// unless a test put something here. It returns only when no restart was made.
std::function<void()>& programRestart();
