#pragma once
// Ending and rebuilding the running widget.

void Form_Unload();
void reloadWidget();
void unloadAllForms(bool endItAll);
// Ends the process at once: no further event, tick or paint, nothing more saved.
[[noreturn]] void endProgramNow();
// Points the widgets' and menu's calls to reload and quit at this module.
void installProgramHooks();
