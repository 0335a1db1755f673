#pragma once
// Where a place of the desktop belongs among its monitors: the screen rule,
// applied with the monitor that holds the place. Pure geometry, shared by the
// placement code and the layer-shell surface, which re-homes itself by it.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace platform {

// The screen rule against one screen at the origin, each test on the position
// the tests before it left: left < 0 comes to 10, top < 0 to 0, then left past
// width - 50 to width - 150, top likewise (so a screen narrower than 160
// pixels can leave it left of the origin).
QPoint fPulledBackOnScreen(QPoint position, QSize screenPx);

// The monitor that holds the corner, else the one nearest to it (the earlier
// in the list on a tie); nothing when no monitor has an area.
std::optional<QRect> fMonitorFor(QPoint corner, const QList<QRect>& monitors);

// The screen rule with the monitor fMonitorFor picks in place of the one
// screen: a corner on a monitor is pulled back only within that monitor's
// edges, one that no monitor holds comes onto the nearest. Without monitors
// the screen of screenPx at the origin serves; with neither the place stays.
QPoint fKeptOnScreen(QPoint position, QSize screenPx, const QList<QRect>& monitors);

} // namespace platform
