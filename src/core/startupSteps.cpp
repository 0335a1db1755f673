/*
 * Builds and shows the planet widget's window at start-up. createFormOnCurrentDisplay makes the
 * cfMain host once, shows it at the top-left corner of the first display and then applies the
 * stored window level. makeVisibleFormElements moves the planet form to its stored position and
 * shows it, and preparePlanetPicture readies its pictures. Each step runs under guardStep or
 * guardProc, tagged with its procedure and module names.
 */
#include "core/startupSteps.h"

#include "framework/cForm.h"
#include "framework/framework.h"
#include "platform/services.h"
#include "settings/globals.h"
#include "settings/iniFile.h"
#include "settings/settingNumbers.h"
#include "settings/settingsKeyNames.h"
#include "settings/windowLevel.h"
#include "util/errorReport.h"
#include "widgets/cfMain.h"

void createFormOnCurrentDisplay() {
    constexpr const char* WHERE = "Module modMain";
    fw::cDisplay display;
    guardStep("createFormOnCurrentDisplay", WHERE,
              [&] { display = fw::New_c().Displays().Item(1); });
    guardStep("createFormOnCurrentDisplay", WHERE, [&] {
        // A later call keeps the existing host and only places and shows it again.
        if (!fMain) {
            fMain = std::make_unique<cfMain>();
        }
        fMain->InitAndShowAsFreeForm(display.Left, display.Top, 1000, 1000,
                                     QStringLiteral("planet Widget"));
    });
    setWindowZordering();
}

void makeVisibleFormElements() {
    constexpr const char* PROC = "makeVisibleFormElements";
    constexpr const char* WHERE = "Module Module1";
    // Both from one version of the file, in one read.
    const QStringList stored = fGetINISettings(
        PLANET_SECTION, {QLatin1String(KEY_MAXIMISE_FORM_X), QLatin1String(KEY_MAXIMISE_FORM_Y)},
        gblSettingsFile);
    auto readPosition = [](const QString& text) { return fPixelPosition(fSettingNumber(text)); };
    // setLeft keeps the current top and setTop then keeps the left just set, so the form ends at
    // the stored X and Y.
    guardStep(PROC, WHERE, [&] { fPlanetForm().setLeft(readPosition(stored[0])); });
    guardStep(PROC, WHERE, [&] { fPlanetForm().setTop(readPosition(stored[1])); });
    guardStep(PROC, WHERE, [&] { fPlanetForm().Show(); });
}

void preparePlanetPicture() {
    guardProc("preparePlanetPicture", "Module modMain", [] { fPlanetForm().prepareImages(); });
}

void setWindowZordering() {
    guardProc("setWindowZordering", "Module modMain", [&] {
        // Before the host or its planet form exists there is no window to place.
        if (!fMain || !fMain->planetForm()) {
            return;
        }
        // A text that names no level leaves the window as the system made it.
        if (const std::optional<int> level = fStoredWindowLevel(gblWindowLevel)) {
            platform::services().desktopWindows->setWindowLevel(fMain->planetForm()->window(),
                                                                *level);
        }
    });
}
