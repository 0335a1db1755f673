/*
 * Converts the preferences window's twips to pixels and back with the screen's measured twips per
 * pixel, and derives the window's placement in twips: centred edge, frame border and caption,
 * fitted height and button row top. Every result is rounded to the nearest whole unit with lround,
 * halves away from zero.
 */
#include "prefs/model/prefsTwips.h"

#include "settings/globals.h"

#include <QWidget>
#include <cmath>

namespace {
constexpr double DEFAULT_TWIPS_PER_PIXEL = 15;
constexpr qint32 FITTED_MARGIN = 200;
constexpr qint32 BUTTON_ROW_GAP = 150;

// A measure of zero or less counts as not yet taken.
double fMeasuredOr96Dpi(qint32 measured) {
    return measured > 0 ? measured : DEFAULT_TWIPS_PER_PIXEL;
}
} // namespace

double fPrefsTwipsPerPixelX() {
    return fMeasuredOr96Dpi(gblTwipsPerPixelX);
}

double fPrefsTwipsPerPixelY() {
    return fMeasuredOr96Dpi(gblTwipsPerPixelY);
}

int fTwipsToPixelsX(qint32 twips) {
    return static_cast<int>(std::lround(twips / fPrefsTwipsPerPixelX()));
}

int fTwipsToPixelsY(qint32 twips) {
    return static_cast<int>(std::lround(twips / fPrefsTwipsPerPixelY()));
}

qint32 fPixelsToTwipsX(int pixels) {
    return static_cast<qint32>(std::lround(pixels * fPrefsTwipsPerPixelX()));
}

qint32 fPixelsToTwipsY(int pixels) {
    return static_cast<qint32>(std::lround(pixels * fPrefsTwipsPerPixelY()));
}

QRect fTwipsToPixels(const TwipsRect& twips) {
    // Both edges are rounded, so neighbours that touch in twips touch in pixels.
    const int left = fTwipsToPixelsX(twips.left);
    const int top = fTwipsToPixelsY(twips.top);
    return {left, top, fTwipsToPixelsX(twips.left + twips.width) - left,
            fTwipsToPixelsY(twips.top + twips.height) - top};
}

// Screen 19201 and size 9000 give 9600.5 - 4500 = 5100.5, rounded to 5101.
qint32 fCentredEdge(qint32 screenTwips, qint32 sizeTwips) {
    return static_cast<qint32>(std::lround(screenTwips / 2.0 - sizeTwips / 2.0));
}

FrameTwips fFrameTwips(qint32 outerWidth, qint32 innerWidth, qint32 outerHeight,
                       qint32 innerHeight) {
    FrameTwips frame;
    // The caption subtracts the border, so the border comes first: outer 8700 wide and 6000 high
    // over inner 8580 and 5595 give border 60 and caption 405 - 60 = 345.
    frame.border = static_cast<qint32>(std::lround((outerWidth - innerWidth) / 2.0));
    frame.caption = (outerHeight - innerHeight) - frame.border;
    return frame;
}

qint32 fFittedHeight(qint32 buttonTop, qint32 buttonHeight, const FrameTwips& frame) {
    // With that frame, a row at 4722 that is 360 high needs 4722 + 360 + 345 + 60 + 200 = 5687.
    return buttonTop + buttonHeight + frame.caption + frame.border + FITTED_MARGIN;
}

qint32 fButtonRowTop(qint32 pageTop, qint32 pageHeight) {
    return pageTop + pageHeight + BUTTON_ROW_GAP;
}

void setTwipsGeometry(QWidget& control, const TwipsRect& twips) {
    control.setGeometry(fTwipsToPixels(twips));
}
