/*
 * Keeps the preferences window wholly on one monitor. The window's twips position and size are
 * converted to pixels, and the screen rule computes a corrected top-left. Only an axis that
 * changed is written back. prefsScreenChanged runs this for a loaded, visible window inside
 * guardProc.
 */
#include "prefs/window/prefsOnMonitors.h"

#include "placement/screenRules.h"
#include "platform/services.h"
#include "prefs/model/prefsTwips.h"
#include "prefs/window/planetPrefs.h"
#include "prefs/window/prefsWindow.h"
#include "settings/globals.h"
#include "util/errorReport.h"

void keepPrefsOnMonitors(IPrefsWindow& prefs) {
    if (gblScreenWidthPx <= 0 || gblScreenHeightPx <= 0) {
        return; // no screen measured: nothing to keep it on
    }
    // whole has the window's size at the origin; the rule receives the position separately as at.
    const QPoint at(fTwipsToPixelsX(prefs.Left()), fTwipsToPixelsY(prefs.Top()));
    const QRect whole(0, 0, fTwipsToPixelsX(prefs.Width()), fTwipsToPixelsY(prefs.Height()));
    const QPoint back = fWhollyOnOneMonitor(at, whole, QSize(gblScreenWidthPx, gblScreenHeightPx),
                                            platform::services().screenMetrics->monitorsPx());
    // An axis already in place is left alone rather than being converted through twips and back.
    if (back.x() != at.x()) {
        prefs.setLeft(fPixelsToTwipsX(back.x()));
    }
    if (back.y() != at.y()) {
        prefs.setTop(fPixelsToTwipsY(back.y()));
    }
}

void prefsScreenChanged() {
    guardProc("prefsScreenChanged", "Form planetPrefs", [] {
        if (prefsFormLoaded() && prefsForm().IsVisible()) {
            keepPrefsOnMonitors(planetPrefs());
        }
    });
}
