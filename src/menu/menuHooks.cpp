/*
 * Points the program hooks at the menu's popups and the preferences window, so code that reaches
 * only programHooks() can open either or ask whether preferences show.
 */
#include "menu/menuHooks.h"

#include "menu/menuCommands.h"
#include "menu/menuForm.h"
#include "prefs/window/makeProgramPreferencesAvailable.h"
#include "prefs/window/planetPrefs.h"
#include "prefs/window/prefsWindow.h"
#include "util/programHooks.h"

void installMenuHooks() {
    ProgramHooks& hooks = programHooks();
    hooks.popupMainMenu = popupMainMenu;
    hooks.popupMainMenuAt = popupMainMenuAt;
    hooks.prefsIsVisible = [] { return planetPrefs().IsVisible(); };
    hooks.showPrefs = makeProgramPreferencesAvailable;
}
