#include "menu/menuHooks.h"

#include "menu/menuForm.h"
#include "menu/prefsPlacement.h"
#include "menu/prefsWindow.h"
#include "util/programHooks.h"

void installMenuHooks() {
    ProgramHooks& hooks = programHooks();
    hooks.popupMainMenu = popupMainMenu;
    hooks.prefsIsVisible = [] { return planetPrefs().IsVisible(); };
    hooks.showPrefs = makeProgramPreferencesAvailable;
}
