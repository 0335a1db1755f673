/*
 * Finds the planet's monitor from the list the platform's screen metrics return in pixels. The
 * centring helper uses that monitor to place windows.
 */
#include "widgets/planetMonitor.h"

#include "framework/cForm.h"
#include "platform/services.h"
#include "widgets/cfMain.h"

#include <QList>

std::optional<QRect> fPlanetMonitor() {
    const QList<QRect> monitors = platform::services().screenMetrics->monitorsPx();
    // With one monitor or none the caller uses the whole screen, so no monitor is chosen.
    if (monitors.size() < 2) {
        return std::nullopt;
    }
    if (fMain && fMain->planetForm()) {
        const fw::cForm& planet = *fMain->planetForm();
        const QPoint corner(planet.Left(), planet.Top());
        for (const QRect& monitor : monitors) {
            // Only the form's top-left corner is tested, so a planet straddling two monitors
            // counts as on the one holding its corner.
            if (monitor.contains(corner)) {
                return monitor;
            }
        }
    }
    // Also used when no form exists.
    return monitors.first();
}

std::optional<QPoint> fCentredOnPlanetMonitor(QSize size) {
    const std::optional<QRect> monitor = fPlanetMonitor();
    if (!monitor) {
        return std::nullopt;
    }
    // Uses integer halves. A 681×520 window on a 1920×1080 monitor at (1920, 0) goes to (1920 +
    // 960 − 340, 540 − 260) = (2540, 280).
    return monitor->topLeft() + QPoint(monitor->width() / 2 - size.width() / 2,
                                       monitor->height() / 2 - size.height() / 2);
}
