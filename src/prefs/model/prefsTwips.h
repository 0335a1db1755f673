#pragma once
// The preferences window keeps every position and size in twips; these turn
// them into pixels at the edge, with the screen's twips per pixel, and hold the
// window's own arithmetic so it can be checked without a window.
#include <QRect>
#include <QtGlobal>

class QWidget;

struct TwipsRect {
    qint32 left = 0;
    qint32 top = 0;
    qint32 width = 0;
    qint32 height = 0;
};

// gblTwipsPerPixelX / Y, or 15 (96 dpi) before the screen has been measured.
double fPrefsTwipsPerPixelX();
double fPrefsTwipsPerPixelY();

// Twips to the nearest pixel, and pixels back to twips.
int fTwipsToPixelsX(qint32 twips);
int fTwipsToPixelsY(qint32 twips);
qint32 fPixelsToTwipsX(int pixels);
qint32 fPixelsToTwipsY(int pixels);
QRect fTwipsToPixels(const TwipsRect& twips);
// Places a control at a rectangle given in twips of its container.
void setTwipsGeometry(QWidget& control, const TwipsRect& twips);

// Where a window of size twips starts when centred on a screen of screenTwips.
qint32 fCentredEdge(qint32 screenTwips, qint32 sizeTwips);

// The frame around the inner area of a window, from its outer and inner sizes.
struct FrameTwips {
    qint32 border = 0;  // each side
    qint32 caption = 0; // above the inner area, beyond the border
};
FrameTwips fFrameTwips(qint32 outerWidth, qint32 innerWidth, qint32 outerHeight,
                       qint32 innerHeight);

// The outer height that ends the inner area 200 twips below the button row.
qint32 fFittedHeight(qint32 buttonTop, qint32 buttonHeight, const FrameTwips& frame);

// The top of the Save / Close / Help row: 150 twips below the page.
qint32 fButtonRowTop(qint32 pageTop, qint32 pageHeight);
