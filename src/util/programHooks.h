#pragma once
// Every call that has to go up a layer: the framework, the widgets, the
// preferences window and the menu call code of the layers above them through
// these hooks, and the layer that owns the code fills them in at start
// (installProgramHooks in core, installMenuHooks in the menu). Until then, and
// in tests that leave them empty, a call does nothing and a question is
// answered with false.
#include <QPoint>
#include <QString>
#include <functional>
#include <utility>

struct ProgramHooks {
    // Called by the framework once, just after the first frame of any form that
    // shows something has reached the display server; it empties the hook as it
    // takes it.
    std::function<void()> firstFrame;

    // Called by the widgets.
    std::function<void()> reloadWidget;          // tear everything down and start again
    std::function<void()> formUnload;            // save the position and end the program
    std::function<bool()> prefsIsVisible;        // is the preferences window showing?
    std::function<void()> showPrefs;             // open the preferences window
    std::function<void()> popupMainMenu;         // the right-click menu, at the cursor
    std::function<void(QPoint)> popupMainMenuAt; // the same menu at a point of the screen
    // Called by programChangedSetting (settings/programSettings.h): the
    // program changed a setting of its own accord, outside the preferences
    // window (a menu command, a drop, Ctrl + wheel, the hiding timer); a
    // loaded window shows it, and its Save starts from it.
    std::function<void(const QString&)> settingChangedByProgram;

    // Called by the rotation watch once it has put the planet back by the
    // screen rules: a monitor came, went or changed, or the screen's size did;
    // a shown preferences window comes back wholly onto one monitor too.
    std::function<void()> screenChanged;

    // Called by the preferences window: applying the settings to the running
    // widget (a level that needs the other window system starts it again).
    std::function<void()> adjustMainControls;
};

ProgramHooks& programHooks();

// Runs a hook with its arguments if it is set.
template <class... Params, class... Args>
void callHook(const std::function<void(Params...)>& hook, Args&&... args) {
    if (hook) {
        hook(std::forward<Args>(args)...);
    }
}
// The answer of a hook that asks; false while it is unset.
bool askHook(const std::function<bool()>& hook);
