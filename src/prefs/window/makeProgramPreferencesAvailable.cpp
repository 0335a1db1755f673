/*
 * Restores a minimised preferences window and skips a visible or maximised one. Otherwise it reads
 * the window's stored place, may move it beside the widget, pulls negative edges to 0, keeps it on
 * a monitor and shows it.
 */
#include "prefs/window/makeProgramPreferencesAvailable.h"

#include "framework/cForm.h"
#include "prefs/window/prefsOnMonitors.h"
#include "prefs/window/prefsWindow.h"
#include "settings/globals.h"
#include "util/errorReport.h"
#include "widgets/cfMain.h"

#include <algorithm>

namespace {
constexpr const char* PROC = "makeProgramPreferencesAvailable";
constexpr const char* WHERE = "Form menuForm";
constexpr qint64 GAP_TWIPS = 200;

// Left of the window when its stored Left is 0: unchanged if it fits between
// the widget's right edge and the screen's, else just left of the widget.
qint64 fLeftBesideWidget(const fw::cForm& planet, qint64 windowWidth) {
    // Example at 15 twips per pixel: a widget Left of 100 and Width of 50 gives 2250 + 200 + a
    // window width of 8000 = 10450. On a 9600-twip screen the result is 1500 - 8200 = -6700, which
    // fNotBelowZero turns into 0.
    const qint64 rightEdge =
        (qint64{planet.Left()} + planet.Width()) * gblTwipsPerPixelX + GAP_TWIPS + windowWidth;
    if (rightEdge > gblScreenWidthTwips) {
        return qint64{planet.Left()} * gblTwipsPerPixelX - (windowWidth + GAP_TWIPS);
    }
    return 0;
}

qint32 fNotBelowZero(qint64 twips) {
    return static_cast<qint32>(std::clamp<qint64>(twips, 0, INT32_MAX));
}

} // namespace

void makeProgramPreferencesAvailable() {
    guardProc(PROC, WHERE, [] {
        IPrefsWindow& prefs = planetPrefs();
        if (prefs.IsVisible()) {
            return;
        }
        if (prefs.WindowState() == fw::WINDOW_MINIMISED) {
            prefs.setWindowState(fw::WINDOW_NORMAL);
        }
        // A maximised window, or one still not normal after the restore, is neither placed nor
        // shown.
        if (prefs.WindowState() != fw::WINDOW_NORMAL) {
            return;
        }
        prefs.readPrefsPosition();
        if (prefs.Left() == 0 && fMain && fMain->planetForm()) {
            prefs.setLeft(fNotBelowZero(fLeftBesideWidget(*fMain->planetForm(), prefs.Width())));
        }
        if (prefs.Left() < 0) {
            prefs.setLeft(0);
        }
        if (prefs.Top() < 0) {
            prefs.setTop(0);
        }
        keepPrefsOnMonitors(prefs);
        prefs.showAndFocus();
    });
}
