#pragma once
// Starting the program again in place of this process, with the arguments it
// was started with: how a change of window level that needs the other window
// system takes effect.

namespace platform {

// Kept at start, before the application object takes its arguments.
void rememberStartArguments(int argc, char** argv);
// Replaces this process with a fresh start of the same executable; returns
// only when that could not be done.
void restartProgram();

} // namespace platform
