/*
 * Reports the primary screen's size, DPI and usable area, and every screen's rectangle with the
 * primary first. Without a QGuiApplication or a primary screen, it answers with zero sizes, zero
 * DPI, an empty rectangle or an empty list.
 */
#include "platform/linux/linuxScreenMetrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace platform {

namespace {
// No application object yet, or a display without screens: nothing to measure.
const QScreen* fPrimaryScreen() {
    // qobject_cast fails for a plain QCoreApplication or none at all, which yields null here.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
               ? QGuiApplication::primaryScreen()
               : nullptr;
}

int fRoundedDpi(qreal dpi) {
    // Nearest whole DPI: 95.5 rounds to 96, 143.4 to 143.
    return static_cast<int>(std::lround(dpi));
}
} // namespace

QSize LinuxScreenMetrics::sizePx() const {
    const QScreen* screen = fPrimaryScreen();
    return screen ? screen->geometry().size() : QSize(0, 0);
}

int LinuxScreenMetrics::logicalDpiX() const {
    const QScreen* screen = fPrimaryScreen();
    return screen ? fRoundedDpi(screen->logicalDotsPerInchX()) : 0;
}

int LinuxScreenMetrics::logicalDpiY() const {
    const QScreen* screen = fPrimaryScreen();
    return screen ? fRoundedDpi(screen->logicalDotsPerInchY()) : 0;
}

QList<QRect> LinuxScreenMetrics::monitorsPx() const {
    const QScreen* primary = fPrimaryScreen();
    if (!primary) {
        return {};
    }
    // The primary goes first, so index 0 is the primary's rectangle; the others follow in Qt's
    // order.
    QList<QRect> monitors{primary->geometry()};
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary) {
            monitors << screen->geometry();
        }
    }
    return monitors;
}

QRect LinuxScreenMetrics::availableAreaPx() const {
    const QScreen* primary = fPrimaryScreen();
    return primary ? primary->availableGeometry() : QRect();
}

} // namespace platform
