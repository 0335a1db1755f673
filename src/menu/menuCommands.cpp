/*
 * Carries out the widget's own menu commands, each inside guardProc or guardStep under the form
 * name that reports its failures. The two function switches share setGaugeFunctions, which keeps
 * the menu's tick pair, the stored "1"/"0" setting and the saved settings in step. The lock
 * command toggles dragging the same way. Hiding, reloading and quitting are handed on to the timer
 * form's hiding steps and to the program hooks.
 */
#include "menu/menuCommands.h"

#include "framework/cForm.h"
#include "menu/menuForm.h"
#include "placement/frmTimer.h"
#include "prefs/window/makeProgramPreferencesAvailable.h"
#include "settings/globals.h"
#include "settings/programSettings.h"
#include "settings/settingsKeyNames.h"
#include "util/errorReport.h"
#include "util/objectRef.h"
#include "util/programHooks.h"
#include "widgets/aboutClickEvent.h"
#include "widgets/cfMain.h"
#include "widgets/cwAbout.h"
#include "widgets/cwPlanet.h"
#include "widgets/helpForm.h"
#include "widgets/planetMonitor.h"
#include "widgets/playSound.h"

namespace {
constexpr const char* WHERE = "Form menuForm";
constexpr const char* WHERE_LOWER_CASE = "form menuForm";

const QLatin1String ON("1");
const QLatin1String OFF("0");

// The menu keeps the tick even while its popup is unbuilt, so a switch made before the menu is
// first opened still shows on its first popup.
void setGaugeFunctions(bool on) {
    menuForm().setFunctionTicks(on);
    gblGaugeFunctions = on ? ON : OFF;
    programChangedSetting(KEY_GAUGE_FUNCTIONS);
}
} // namespace

void mnuAbout_Click() {
    guardProc("mnuAbout_Click", WHERE_LOWER_CASE, [] { aboutClickEvent(); });
}

void mnuProgramPreferences_Click() {
    guardStep("mnuProgramPreferences_Click", WHERE, [] { makeProgramPreferencesAvailable(); });
}

void mnuHelpSplash_Click() {
    guardProc("mnuHelpPdf_Click", WHERE, [] {
        playSound(QStringLiteral("till.wav"));
        helpForm().showCentred();
    });
}

void menuRestart_Click() {
    guardProc("menuRestart_Click", WHERE, [] { callHook(programHooks().reloadWidget); });
}

void mnuSwitchOff_Click() {
    guardProc("mnuSwitchOff_Click", WHERE, [] { setGaugeFunctions(false); });
}

void mnuTurnFunctionsOn_Click() {
    guardProc("mnuTurnFunctionsOn_Click", WHERE, [] {
        playSound(QStringLiteral("ting.wav"));
        setGaugeFunctions(true);
    });
}

void mnuLockWidget_Click() {
    guardProc("mnuLockWidget_Click_Error", WHERE, [] {
        playSound(QStringLiteral("lock.wav"));
        cwPlanet& planet = fObject(planetWidget);
        // Toggles: a stored "1" unlocks, and any other stored value, an empty one too, locks.
        const bool lock = gblPreventDragging != ON;
        menuForm().setLockTick(lock);
        planet.setLocked(lock);
        gblPreventDragging = lock ? ON : OFF;
        programChangedSetting(KEY_PREVENT_DRAGGING);
    });
}

void mnuHideWidget_Click() {
    // Stops at the first failed hiding step, so a widget that could not be hidden starts no reveal
    // timer.
    hideWidgetForAWhile({"mnuHideWidget_Click", WHERE, true});
}

void mnuQuit_Click() {
    guardProc("mnuQuit_Click", WHERE, [] { callHook(programHooks().formUnload); });
}
