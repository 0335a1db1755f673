#include "placement/screenRules.h"

#include "settings/globals.h"
#include "settings/settingFlags.h"
#include "settings/settingNumbers.h"
#include "util/numberText.h"

#include <QRegion>
#include <algorithm>
#include <array>

namespace {
constexpr float FALLBACK_TWIPS_PER_PIXEL = 15;
constexpr int PULL_BACK_MARGIN = 50;
constexpr int PULL_BACK_DISTANCE = 150;
constexpr int LEFT_AFTER_PULL_BACK = 10;

const std::array<OrientationRule, 2>& orientationRules() {
    static const std::array<OrientationRule, 2> rules{{
        {QLatin1String("landscape"), &gblWidgetLandscape, &gblLandscapeHoffset,
         &gblLandscapeYoffset, true, QLatin1String("2")},
        {QLatin1String("portrait"), &gblWidgetPortrait, &gblPortraitHoffset, &gblPortraitYoffset,
         false, QLatin1String("1")},
    }};
    return rules;
}
} // namespace

float fTwipsPerPixel(int dpi) {
    if (dpi <= 0) {
        return FALLBACK_TWIPS_PER_PIXEL;
    }
    return 72.0f / static_cast<float>(dpi) * 20.0f;
}

qint32 fTwipsProduct(qint32 pixels, qint32 twipsPerPixel) {
    const qint64 product = qint64{pixels} * twipsPerPixel;
    // Every product that fits a Long is exact in a double; the rest overflow.
    return fRoundLong(static_cast<double>(product));
}

QString fAspectRatio(qint32 widthPx, qint32 heightPx) {
    return widthPx > heightPx ? QStringLiteral("landscape") : QStringLiteral("portrait");
}

const OrientationRule& fOrientationRule(const QString& aspectRatio) {
    const auto& rules = orientationRules();
    return aspectRatio == rules[0].aspect ? rules[0] : rules[1];
}

std::optional<QPoint> fOrientationPosition(const OrientationRule& rule) {
    if (!fSettingOn(*rule.placeFlag)) {
        return std::nullopt;
    }
    if (rule.needsLeftOffset && rule.leftOffset->isEmpty()) {
        return std::nullopt;
    }
    return QPoint(fSettingWhole(*rule.leftOffset), fSettingWhole(*rule.topOffset));
}

bool fHiddenInOrientation(const OrientationRule& rule) {
    return gblAspectHidden == rule.hidingValue;
}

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

namespace {
// None of the pull-back tests would fire against this monitor's edges.
bool fLiesOnMonitor(QPoint position, const QRect& monitor) {
    const QPoint p = position - monitor.topLeft();
    return p.x() >= 0 && p.y() >= 0 && p.x() <= monitor.width() - PULL_BACK_MARGIN &&
           p.y() <= monitor.height() - PULL_BACK_MARGIN;
}
} // namespace

QPoint fKeptOnScreen(QPoint position, QSize screenPx, const QList<QRect>& monitors) {
    if (monitors.size() < 2) {
        return fPulledBackOnScreen(position, screenPx);
    }
    for (const QRect& monitor : monitors) {
        if (fLiesOnMonitor(position, monitor)) {
            return position;
        }
    }
    const QPoint primary = monitors.first().topLeft();
    return primary + fPulledBackOnScreen(position - primary, screenPx);
}

namespace {
QList<QRect> fMonitorsOr(QSize screenPx, const QList<QRect>& monitors) {
    return monitors.size() < 2 ? QList<QRect>{QRect(QPoint(0, 0), screenPx)} : monitors;
}

const QRect& fMonitorHolding(QPoint corner, const QList<QRect>& monitors) {
    const auto found = std::find_if(monitors.begin(), monitors.end(),
                                    [&](const QRect& monitor) { return monitor.contains(corner); });
    return found == monitors.end() ? monitors.first() : *found;
}

int fWithin(int edge, int length, int low, int span) {
    return std::clamp(edge, low, std::max(low, low + span - length));
}
} // namespace

bool fShownWhole(const QRect& rect, const QList<QRect>& monitors) {
    QRegion hidden(rect);
    for (const QRect& monitor : monitors) {
        hidden -= monitor;
    }
    return hidden.isEmpty();
}

QPoint fWhollyOnOneMonitor(QPoint position, const QRect& seen, QSize screenPx,
                           const QList<QRect>& monitors) {
    const QPoint corner = fKeptOnScreen(position, screenPx, monitors);
    const QList<QRect> shown = fMonitorsOr(screenPx, monitors);
    const QRect placed = seen.translated(corner);
    if (fShownWhole(placed, shown)) {
        return corner;
    }
    const QRect& monitor = fMonitorHolding(corner, shown);
    const QPoint whole(fWithin(placed.x(), placed.width(), monitor.left(), monitor.width()),
                       fWithin(placed.y(), placed.height(), monitor.top(), monitor.height()));
    return corner + (whole - placed.topLeft());
}
