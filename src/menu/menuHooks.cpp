#include "menu/menuHooks.h"

#include "menu/linkCommands.h"
#include "menu/links.h"
#include "menu/menuCommands.h"
#include "menu/menuForm.h"
#include "prefs/planetPrefs.h"
#include "prefs/prefsHandlers.h"
#include "prefs/prefsPlacement.h"
#include "prefs/prefsWindow.h"
#include "util/programHooks.h"

void installMenuHooks() {
    ProgramHooks& hooks = programHooks();
    hooks.popupMainMenu = popupMainMenu;
    hooks.popupMainMenuAt = popupMainMenuAt;
    hooks.prefsIsVisible = [] { return planetPrefs().IsVisible(); };
    hooks.showPrefs = makeProgramPreferencesAvailable;
    hooks.gaugeSizeChanged = [] {
        if (prefsFormLoaded()) {
            followGaugeSize(prefsForm());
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
