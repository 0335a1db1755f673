#include "core/Module1.h"

#include "core/levelRestart.h"
#include "core/modMain.h"
#include "framework/cForm.h"
#include "menu/menuForm.h"
#include "menu/menuHooks.h"
#include "placement/frmTimer.h"
#include "prefs/window/loadedPrefsWindow.h"
#include "prefs/window/planetPrefs.h"
#include "prefs/window/prefsHooks.h"
#include "prefs/window/prefsOnMonitors.h"
#include "settings/globals.h"
#include "settings/iniFile.h"
#include "settings/settingsKeyNames.h"
#include "util/errorReport.h"
#include "util/numberText.h"
#include "util/objectRef.h"
#include "util/programHooks.h"
#include "widgets/cfMain.h"
#include "widgets/cwAbout.h"
#include "widgets/cwPlanet.h"
#include "widgets/helpForm.h"

#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {
constexpr const char* WHERE = "Module Module1";
}

void endProgramNow() {
    flushKeptIniWrites(INI_LOCK_WAIT_AT_END_MS);
    std::fflush(nullptr);
    std::_Exit(0);
}

std::function<void()>& programEnd() {
    static std::function<void()> end = endProgramNow;
    return end;
}

void Form_Unload() {
    constexpr const char* PROC = "Form_Unload";
    constexpr const char* WHERE_FORM = "Class Module cfMain";
    savePlanetPosition(PROC);
    guardStep(PROC, WHERE_FORM, [] { unloadAllForms(true); });
}

void unloadAllForms(bool endItAll) {
    const bool finished = guardProc("unloadAllForms", WHERE, [] {
        if (aboutWidget) {
            aboutWidget->Widgets().RemoveAll();
        }
        if (planetWidget) {
            planetWidget->Widgets().RemoveAll();
        }
        // The single-instance forms, in the order they go.
        unloadPrefsForm();
        unloadHelpForm();
        unloadFrmTimer();
        unloadMenuForm();
        // The about form, then the planet form, and the references to both.
        if (fMain) {
            fMain->unloadForms();
        }
    });
    if (finished && endItAll) {
        callHook(programEnd());
    }
}

void reloadWidget() {
    guardStep("reloadWidget", WHERE, [] { unloadAllForms(false); });
    guardStep("reloadWidget", WHERE, [] { main_routine(); });
    // A level changed by hand in the file takes effect with the reload.
    restartForWindowLevel();
}

void installProgramHooks() {
    ProgramHooks& hooks = programHooks();
    // The F5 key and the menu ask for a reload from inside an event of the very
    // window the reload destroys: let that event finish first.
    hooks.reloadWidget = [] { QTimer::singleShot(0, [] { reloadWidget(); }); };
    hooks.formUnload = Form_Unload;
    hooks.adjustMainControls = [] {
        adjustMainControls();
        restartForWindowLevel();
    };
    hooks.screenChanged = prefsScreenChanged;
    installMenuHooks();
    installLoadedPrefsWindow();
    installPrefsHooks();
}
