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

// Every part of the rectangle lies on one monitor or another.
bool fShownWhole(const QRect& rect, const QList<QRect>& monitors);

// Where a window belongs that has to be seen whole (the preferences window):
// its position placed by platform::fKeptOnScreen; then, unless the monitors
// show all of it (seen: in its own pixels), the window is moved the least
// distance that puts it wholly on the monitor that placed it (the screen of
// screenPx without monitors). A window bigger than that monitor keeps its
// top-left corner on it.
QPoint fWhollyOnOneMonitor(QPoint position, const QRect& seen, QSize screenPx,
                           const QList<QRect>& monitors);
