#pragma once
// The rules that place the widget on the screen, apart from any window: twips
// per pixel, orientation, the per-orientation position and hiding settings,
// and pulling a position back onto the screen.
#include <QLatin1String>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

// 72 / dpi x 20; a screen that reports no dpi counts as 96 dpi (15 twips).
float fTwipsPerPixel(int dpi);

// pixels x twipsPerPixel; raises error 6 when the product does not fit a Long.
qint32 fTwipsProduct(qint32 pixels, qint32 twipsPerPixel);

// "landscape" when wider than high, otherwise (a square too) "portrait".
QString fAspectRatio(qint32 widthPx, qint32 heightPx);

// What the settings say for one orientation.
struct OrientationRule {
    QLatin1String aspect;
    const QString* placeFlag; // "1": put the widget at the offsets
    const QString* leftOffset;
    const QString* topOffset;
    bool needsLeftOffset;      // an empty left offset switches the placement off
    QLatin1String hidingValue; // the aspectHidden value that hides the widget here
};

const OrientationRule& fOrientationRule(const QString& aspectRatio);

// Where the rule puts the widget, or nothing when it leaves it where it is.
std::optional<QPoint> fOrientationPosition(const OrientationRule& rule);

bool fHiddenInOrientation(const OrientationRule& rule);

// Each test looks at the position as the tests before it left it.
QPoint fPulledBackOnScreen(QPoint position, QSize screenPx);

// Where the widget belongs on a desktop of one or more monitors (the primary
// first). With one monitor, fPulledBackOnScreen on the primary screen. With
// several, a top-left corner that lies on a monitor (by the same tests against
// its edges) stays, and any other is pulled back onto the primary screen.
QPoint fKeptOnScreen(QPoint position, QSize screenPx, const QList<QRect>& monitors);

// Every part of the rectangle lies on one monitor or another.
bool fShownWhole(const QRect& rect, const QList<QRect>& monitors);

// Where a window belongs whose part seen lies at seen in its own pixels (all
// of an ordinary window; the picture in the planet's mostly clear one): its
// position placed by fKeptOnScreen; then, unless the monitors show all of the
// part seen, the window is moved the least distance that puts that part wholly
// on the monitor holding the position (the primary when none does; the screen
// of screenPx with one monitor). A part bigger than that monitor keeps its
// top-left corner on it.
QPoint fWhollyOnOneMonitor(QPoint position, const QRect& seen, QSize screenPx,
                           const QList<QRect>& monitors);
