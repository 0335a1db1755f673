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
    auto readPosition = [](const char* key) {
        return fPixelPosition(
            fSettingNumber(fGetINISetting(PLANET_SECTION, QLatin1String(key), gblSettingsFile)));
    };
    guardStep(PROC, WHERE, [&] { fPlanetForm().setLeft(readPosition(KEY_MAXIMISE_FORM_X)); });
    guardStep(PROC, WHERE, [&] { fPlanetForm().setTop(readPosition(KEY_MAXIMISE_FORM_Y)); });
    guardStep(PROC, WHERE, [&] { fPlanetForm().Show(); });
}

void setWindowZordering() {
    guardProc("setWindowZordering", "Module modMain", [&] {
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
