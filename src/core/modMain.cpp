/*
 * Builds the whole widget in one fixed order and runs its event loop. Main installs the program
 * hooks once, then calls main_routine. reloadWidget also calls main_routine after unloading every
 * form, so each step must cope with a second pass over globals that are already set. On that pass
 * the loop is already running, so main_routine returns to the event that asked for the reload. The
 * "unhide" command line stores the request, unloads everything and ends the process before timers
 * start.
 */
#include "core/modMain.h"

#include "core/Module1.h"
#include "core/prefsAfterFirstFrame.h"
#include "core/startupSteps.h"
#include "framework/cForm.h"
#include "framework/framework.h"
#include "menu/menuForm.h"
#include "placement/displayGeometry.h"
#include "placement/frmTimer.h"
#include "prefs/window/makeProgramPreferencesAvailable.h"
#include "prefs/window/planetPrefs.h"
#include "settings/globals.h"
#include "settings/iniFile.h"
#include "settings/settingFlags.h"
#include "settings/settingNumbers.h"
#include "settings/settingsFile.h"
#include "settings/settingsKeyNames.h"
#include "settings/settingsKeys.h"
#include "util/errorReport.h"
#include "util/fileHelpers.h"
#include "util/objectRef.h"
#include "util/programHooks.h"
#include "widgets/cfMain.h"
#include "widgets/cwPlanet.h"
#include "widgets/mainTooltips.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace {
constexpr const char* WHERE = "Module modMain";
} // namespace

int Main() {
    installProgramHooks();
    // Returns once the forms' Run returns, when the event loop has ended.
    main_routine();
    // The loop ended without the program's own end (the session quit it):
    // the kept settings writes are made, as at the program's end.
    flushKeptIniWrites(INI_LOCK_WAIT_AT_END_MS);
    return 0;
}

QString fCommandLine() {
    QStringList args = QCoreApplication::arguments();
    if (!args.isEmpty()) {
        // The program's name is dropped; "planet unhide" gives "unhide".
        args.removeFirst();
    }
    return args.join(QLatin1Char(' '));
}

void main_routine() {
    // Read once and passed to both decodePlanetAhead and handleUnhideMode.
    const QString commandLine = fCommandLine();
    initialiseGlobalVars();
    addImagesToImageList();
    decodePlanetAhead(commandLine);
    getToolSettingsFile();
    readSettingsFile(PLANET_SECTION, gblSettingsFile);
    createFormOnCurrentDisplay();
    makeVisibleFormElements();
    determineScreenDimensions();
    adjustMainControls();
    mainScreen();
    handleUnhideMode(commandLine);
    preparePlanetPicture();
    // Must come before checkFirstTime, which clears this flag.
    if (fSettingTrue(gblFirstTimeRun)) {
        makeProgramPreferencesAvailable();
    }
    checkFirstTime();
    configureTimers();
    loadPrefsAfterFirstFrame();
    // On a reload the loop is already running, so Run is not entered a second time.
    guardProc("main_routine", WHERE, [] {
        fw::cFormCollection& forms = fw::Cairo().Forms();
        if (!forms.IsRunning()) {
            forms.Run();
        }
    });
}

void initialiseGlobalVars() {
    guardProc("initialiseGlobalVars", WHERE, [] {
        for (const SettingKey& key : settingsKeys()) {
            // The unhide flag and the form position keep their values across a reload; every other
            // setting global is cleared before the settings are read again.
            if (key.global != &gblUnhide && key.global != &gblFormXPos &&
                key.global != &gblFormYPos) {
                key.global->clear();
            }
        }
        gblSettingsDir.clear();
        gblSettingsFile.clear();
        gblAspectRatio.clear();
        // Sizes stay zero until the screen is measured again.
        gblScreenWidthPx = gblScreenHeightPx = 0;
        gblScreenWidthTwips = gblScreenHeightTwips = 0;
        gblOldScreenWidthPx = gblOldScreenHeightPx = 0;
        gblTwipsPerPixelX = gblTwipsPerPixelY = 0;
        gblHidingMinutes = 0;
        gblRevealTicks = 0;
    });
}

void addImagesToImageList() {
    guardProc("addImagesToImageList", WHERE, [] {
        fw::cImageList& images = fw::Cairo().ImageList();
        images.AddImage(QStringLiteral("about"),
                        fProgramPath(QStringLiteral("\\Resources\\images\\about.png")));
        images.AddImage(QStringLiteral("planet"),
                        fProgramPath(QStringLiteral("\\Resources\\images\\ovra.png")));
    });
}

// On a thread of its own while start-up reads the settings and makes the
// window; a run that only asks the running widget to unhide shows nothing.
void decodePlanetAhead(const QString& commandLine) {
    // Only an exact match counts: "unhide" followed by anything else is an ordinary start.
    if (commandLine == QLatin1String("unhide")) {
        return;
    }
    guardProc("decodePlanetAhead", WHERE,
              [] { fw::Cairo().ImageList().decodeAhead(QStringLiteral("planet")); });
}

void adjustMainControls() {
    guardProc("adjustMainControls", WHERE, [] {
        validateInputs();
        cwPlanet& planet = fObject(planetWidget);
        planet.setZoom(fSettingFraction(gblGaugeSize));
        // "0" turns the zoom up and "1" turns it down; any other value leaves the widget's
        // direction as it was.
        if (gblScrollWheelDirection == QLatin1String("0")) {
            planet.setZoomDirection(QStringLiteral("up"));
        } else if (gblScrollWheelDirection == QLatin1String("1")) {
            planet.setZoomDirection(QStringLiteral("down"));
        }
        // A hidden planet gets neither its opacity nor a refresh.
        if (!planet.Hidden()) {
            planet.setOpacity(fSettingFraction(gblOpacity));
            planet.Widget().Refresh();
        }
        menuForm().setFunctionTicks(fSettingOn(gblGaugeFunctions));
        menuForm().showEditEntry(fSettingOn(gblDebug) ? gblDefaultEditor : QString());
        const bool locked = fSettingNotOff(gblPreventDragging);
        menuForm().setLockTick(locked);
        planet.setLocked(locked);
        fPlanetForm().setShowInTaskbar(fSettingNotOff(gblShowTaskbar));
        setWindowZordering();
        setMainTooltips();
        setHidingTime();
        menuForm().setHideCaption(gblHidingMinutes);
    });
}

void checkFirstTime() {
    guardProc("checkFirstTime", WHERE, [] {
        // The false value is written to the file, so only the first start makes the preferences
        // available.
        if (fSettingTrue(gblFirstTimeRun)) {
            gblFirstTimeRun = SETTING_FALSE;
            sPutINISetting(PLANET_SECTION, QLatin1String(KEY_FIRST_TIME_RUN), gblFirstTimeRun,
                           gblSettingsFile);
        }
    });
}

void handleUnhideMode(const QString& commandLine) {
    if (commandLine != QLatin1String("unhide")) {
        return;
    }
    // The flag is set, then written to the settings file before this process ends.
    guardStep("handleUnhideMode", WHERE, [] { gblUnhide = SETTING_TRUE; });
    guardStep("handleUnhideMode", WHERE, [] {
        sPutINISetting(PLANET_SECTION, QLatin1String(KEY_UNHIDE), gblUnhide, gblSettingsFile);
    });
    // This process only asks: the place of its own window, pulled back and
    // turned by the screen rules, is not the user's and is not stored.
    guardStep("handleUnhideMode", WHERE, [] { unloadAllForms(true); });
    // unloadAllForms calls programEnd only when the unload finished, and a test may replace
    // programEnd, so the process is still ended here.
    endProgramNow();
}
