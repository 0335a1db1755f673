/*
 * Implements the screen rule and the monitor choice. fKeptOnScreen gets a monitor from fMonitorFor
 * and moves the position into that monitor's coordinates. It applies fPulledBackOnScreen with the
 * monitor's size and moves the result back. fMonitorFor ranks monitors by the squared distance
 * from fDistanceSquared, so no square root is taken.
 */
#include "platform/monitorRules.h"

#include <algorithm>

namespace platform {

namespace {
constexpr int PULL_BACK_MARGIN = 50;
constexpr int PULL_BACK_DISTANCE = 150;
constexpr int LEFT_AFTER_PULL_BACK = 10;

// How far a point lies from a rectangle (0 inside), squared.
qint64 fDistanceSquared(QPoint point, const QRect& rect) {
    // A point counts as inside when it lies on right() or bottom(), which are the last pixels of a
    // QRect. Example: (5, 20) against (10,10)-(19,19) gives dx 5 and dy 1, so 26; qint64 keeps the
    // squares from overflowing int.
    const qint64 dx = point.x() < rect.left()    ? rect.left() - point.x()
                      : point.x() > rect.right() ? point.x() - rect.right()
                                                 : 0;
    const qint64 dy = point.y() < rect.top()      ? rect.top() - point.y()
                      : point.y() > rect.bottom() ? point.y() - rect.bottom()
                                                  : 0;
    return dx * dx + dy * dy;
}
} // namespace

QPoint fPulledBackOnScreen(QPoint position, QSize screenPx) {
    QPoint p = position;
    if (p.x() < 0) {
        p.setX(LEFT_AFTER_PULL_BACK);
    }
    if (p.y() < 0) {
        p.setY(0);
    }
    if (p.x() > screenPx.width() - PULL_BACK_MARGIN) {
        p.setX(screenPx.width() - PULL_BACK_DISTANCE);
    }
    if (p.y() > screenPx.height() - PULL_BACK_MARGIN) {
        p.setY(screenPx.height() - PULL_BACK_DISTANCE);
    }
    return p;
}

std::optional<QRect> fMonitorFor(QPoint corner, const QList<QRect>& monitors) {
    std::optional<QRect> nearest;
    qint64 best = 0;
    for (const QRect& monitor : monitors) {
        if (monitor.isEmpty()) {
            continue; // a placeholder while no output is there
        }
        const qint64 distance = fDistanceSquared(corner, monitor);
        // best starts at 0, so the first monitor with an area always takes it. The strict < then
        // keeps the earlier monitor on a tie.
        if (!nearest || distance < best) {
            nearest = monitor;
            best = distance;
        }
    }
    return nearest;
}

QPoint fKeptOnScreen(QPoint position, QSize screenPx, const QList<QRect>& monitors) {
    std::optional<QRect> monitor = fMonitorFor(position, monitors);
    if (!monitor && !screenPx.isEmpty()) {
        monitor = QRect(QPoint(0, 0), screenPx);
    }
    if (!monitor) {
        return position;
    }
    // Example: a monitor at (1920, 0) sized 1920 x 1080 and position (3850, 500). Relative x 1930
    // is past 1920 - 50, so it becomes 1770, and the result is (3690, 500).
    const QPoint origin = monitor->topLeft();
    return origin + fPulledBackOnScreen(position - origin, monitor->size());
}

} // namespace platform
