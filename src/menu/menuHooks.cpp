#include "menu/menuHooks.h"

#include "menu/menuForm.h"
#include "prefs/prefsPlacement.h"
#include "prefs/prefsWindow.h"
#include "util/programHooks.h"

void installMenuHooks() {
    ProgramHooks& hooks = programHooks();
    hooks.popupMainMenu = popupMainMenu;
    hooks.prefsIsVisible = [] { return planetPrefs().IsVisible(); };
    hooks.showPrefs = makeProgramPreferencesAvailable;
}
