#include "core/startupSteps.h"

#include "framework/cForm.h"
#include "framework/framework.h"
#include "platform/programRestart.h"
#include "platform/services.h"
#include "platform/windowRoute.h"
#include "settings/globals.h"
#include "settings/iniFile.h"
#include "settings/settingNumbers.h"
#include "settings/settingsKeyNames.h"
#include "util/errorReport.h"
#include "widgets/cfMain.h"

#include <QTimer>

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

void preparePlanetPicture() {
    guardProc("preparePlanetPicture", "Module modMain", [] { fPlanetForm().prepareImages(); });
}

namespace {
// A level the running window system cannot give (normal on a layer surface;
// below or above where a layer surface could give them and X11 runs) takes
// the other one: the settings are already stored, so the widget starts again
// in place, once the event that changed the level has finished.
bool fRestartsForLevel(double level) {
    const platform::RouteChoice& chosen = platform::chosenRoute();
    const int whole = level == 0 || level == 2 ? static_cast<int>(level) : 1;
    if (platform::fRouteFor(chosen.facts, whole) == chosen.route) {
        return false;
    }
    QTimer::singleShot(0, [] { platform::restartProgram(); });
    return true;
}
} // namespace

void setWindowZordering() {
    guardProc("setWindowZordering", "Module modMain", [&] {
        if (!fMain || !fMain->planetForm()) {
            return;
        }
        const double level = fSettingNumber(gblWindowLevel);
        if (fRestartsForLevel(level)) {
            return;
        }
        if (level == 0 || level == 1 || level == 2) {
            platform::services().desktopWindows->setWindowLevel(fMain->planetForm()->window(),
                                                                static_cast<int>(level));
        }
    });
}
