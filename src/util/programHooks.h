#pragma once
// Calls from the widgets and the menu up into the program's start-up and
// shutdown code, which sits above them. The core fills these in at start; until
// then (and in tests that leave them empty) each call does nothing.
#include <QPoint>
#include <functional>

struct ProgramHooks {
    std::function<void()> reloadWidget;          // tear everything down and start again
    std::function<void()> formUnload;            // save the position and end the program
    std::function<bool()> prefsIsVisible;        // is the preferences window showing?
    std::function<void()> showPrefs;             // open the preferences window
    std::function<void()> popupMainMenu;         // the right-click menu, at the cursor
    std::function<void(QPoint)> popupMainMenuAt; // the same menu at a point of the screen
    // Ctrl + wheel resized the planet: a loaded preferences window follows.
    std::function<void()> gaugeSizeChanged;
};

ProgramHooks& programHooks();

// Run a hook if it is set; the answer of an unset predicate is false.
void callHook(const std::function<void()>& hook);
bool askHook(const std::function<bool()>& hook);
