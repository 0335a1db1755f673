#include "menu/menuHooks.h"

#include "menu/linkCommands.h"
#include "menu/links.h"
#include "menu/menuCommands.h"
#include "menu/menuForm.h"
#include "prefs/values/prefsHandlers.h"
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
    hooks.gaugeSizeChanged = [] {
        if (prefsFormLoaded()) {
            followGaugeSize(prefsForm().controls());
        }
    };
    hooks.aboutClickEvent = aboutClickEvent;
    hooks.mnuLatest_Click = mnuLatest_Click;
    hooks.mnuFacebook_Click = mnuFacebook_Click;
    hooks.mnuCoffee_ClickEvent = mnuCoffee_ClickEvent;
    hooks.mnuSupport_ClickEvent = mnuSupport_ClickEvent;
    hooks.openSourceLinkOnConfirmation = [](const QString& prompt) {
        openLinkOnConfirmation(prompt, LINK_SOURCE);
    };
}
