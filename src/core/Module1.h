#pragma once
// Ending and rebuilding the running widget.
#include <functional>

void Form_Unload();
void reloadWidget();
void unloadAllForms(bool endItAll);
// Ends the process at once: no further event, tick or paint, nothing more saved.
[[noreturn]] void endProgramNow();
// What unloadAllForms(true) does last: endProgramNow, unless a test put something
// here that lets the test process live on.
std::function<void()>& programEnd();
// Points the widgets' and menu's calls to reload and quit at this module.
void installProgramHooks();
