/*
 * Reads the screen through the platform screen-metrics service and turns it into the program's
 * globals: twips per pixel, the screen's size in pixels and twips, and the sizes the rotation
 * watch compares against. mainScreen then applies the orientation rules to the planet form and
 * pulls it back onto a monitor. It relies on the pixel sizes that determineScreenDimensions or the
 * rotation tick stored.
 */
#include "placement/displayGeometry.h"

#include "framework/cForm.h"
#include "placement/screenRules.h"
#include "platform/monitorRules.h"
#include "platform/services.h"
#include "settings/globals.h"
#include "util/errorReport.h"
#include "util/numberText.h"
#include "util/objectRef.h"
#include "widgets/cfMain.h"
#include "widgets/cwPlanet.h"

namespace {
constexpr const char* WHERE = "Module Module1";

const platform::IScreenMetrics& screenMetrics() {
    return fObject(platform::services().screenMetrics.get());
}

// Picks the x or y dpi through a member pointer; if the guarded call fails, the result stays 0.
float fTwipsPerPixelOf(const char* procedure, int (platform::IScreenMetrics::*dpi)() const) {
    float twips = 0;
    guardProc(procedure, WHERE, [&] { twips = fTwipsPerPixel((screenMetrics().*dpi)()); });
    return twips;
}
} // namespace

QSize fScreenSizePx() {
    return screenMetrics().sizePx();
}

QList<QRect> fMonitorsPx() {
    return screenMetrics().monitorsPx();
}

float fTwipsPerPixelX() {
    return fTwipsPerPixelOf("fTwipsPerPixelX", &platform::IScreenMetrics::logicalDpiX);
}

float fTwipsPerPixelY() {
    return fTwipsPerPixelOf("fTwipsPerPixelY", &platform::IScreenMetrics::logicalDpiY);
}

void determineScreenDimensions() {
    guardProc("determineScreenDimensions", "Form dock", [] {
        // Rounded to whole twips: 96 dpi gives 15 and 120 dpi gives 12. A 1920 by 1080 screen at
        // 15 is then 28800 by 16200 twips.
        gblTwipsPerPixelX = fRoundLong(fTwipsPerPixelX());
        gblTwipsPerPixelY = fRoundLong(fTwipsPerPixelY());
        const QSize screen = fScreenSizePx();
        gblScreenHeightPx = screen.height();
        gblScreenWidthPx = screen.width();
        const qint32 heightTwips = fTwipsProduct(gblScreenHeightPx, gblTwipsPerPixelY);
        const qint32 widthTwips = fTwipsProduct(gblScreenWidthPx, gblTwipsPerPixelX);
        gblScreenHeightTwips = heightTwips;
        gblScreenWidthTwips = widthTwips;
        // Recording the sizes as old here means the first rotation tick sees no change unless the
        // screen has changed since.
        gblOldScreenHeightPx = gblScreenHeightPx;
        gblOldScreenWidthPx = gblScreenWidthPx;
    });
}

void mainScreen() {
    guardProc("mainScreen", WHERE, [] {
        gblAspectRatio = fAspectRatio(gblScreenWidthPx, gblScreenHeightPx);
        const OrientationRule& rule = fOrientationRule(gblAspectRatio);
        fw::cForm& form = fPlanetForm();
        if (const std::optional<QPoint> placed = fOrientationPosition(rule)) {
            form.Move(placed->x(), placed->y());
        }
        fObject(planetWidget).setHiddenInOrientation(fHiddenInOrientation(rule));
        // A planet peeking from a monitor's edge is a place users choose:
        // only the screen rule applies, with the monitor that holds the place.
        const QPoint at(form.Left(), form.Top());
        const QPoint back =
            platform::fKeptOnScreen(at, QSize(gblScreenWidthPx, gblScreenHeightPx), fMonitorsPx());
        if (back != at) {
            form.Move(back.x(), back.y());
        }
    });
}
