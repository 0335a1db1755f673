/*
 * Holds the placement rules that need no window: the twips scale from dpi, landscape or portrait
 * from the screen's size, and per orientation whether to place or hide the widget. The settings
 * are read from the globals through OrientationRule pointers when a rule is used. fShownWhole and
 * fWhollyOnOneMonitor test and move a window's rectangle against the monitors, starting from
 * platform::fKeptOnScreen.
 */
#include "placement/screenRules.h"

#include "platform/monitorRules.h"
#include "settings/globals.h"
#include "settings/settingFlags.h"
#include "settings/settingNumbers.h"
#include "util/numberText.h"

#include <QRegion>
#include <algorithm>
#include <array>

namespace {
constexpr float FALLBACK_TWIPS_PER_PIXEL = 15;

const std::array<OrientationRule, 2>& orientationRules() {
    // Landscape needs a left offset to place the widget and is hidden by aspectHidden "2";
    // portrait is hidden by "1".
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
    // For example 120 dpi gives 72 / 120 x 20 = 12 twips, and 144 dpi gives 10.
    return 72.0f / static_cast<float>(dpi) * 20.0f;
}

qint32 fTwipsProduct(qint32 pixels, qint32 twipsPerPixel) {
    // Multiplied in 64 bits so the product itself cannot wrap before fRoundLong checks its range.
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

namespace {
int fWithin(int edge, int length, int low, int span) {
    // Clamps the edge into [low, low + span - length], and the max keeps the upper bound at least
    // low, as std::clamp requires. Edge 1800, length 300 and a span of 1920 from 0 give 1620; a
    // window longer than the span gets low.
    return std::clamp(edge, low, std::max(low, low + span - length));
}
} // namespace

bool fShownWhole(const QRect& rect, const QList<QRect>& monitors) {
    QRegion hidden(rect);
    for (const QRect& monitor : monitors) {
        hidden -= monitor;
    }
    // An empty list leaves the whole rectangle uncovered, so only an empty rectangle counts as
    // shown.
    return hidden.isEmpty();
}

QPoint fWhollyOnOneMonitor(QPoint position, const QRect& seen, QSize screenPx,
                           const QList<QRect>& monitors) {
    const QPoint corner = platform::fKeptOnScreen(position, screenPx, monitors);
    const QRect screen(QPoint(0, 0), screenPx);
    const QRect monitor = platform::fMonitorFor(corner, monitors).value_or(screen);
    const QRect placed = seen.translated(corner);
    if (fShownWhole(placed, monitors.isEmpty() ? QList<QRect>{screen} : monitors)) {
        return corner;
    }
    const QPoint whole(fWithin(placed.x(), placed.width(), monitor.left(), monitor.width()),
                       fWithin(placed.y(), placed.height(), monitor.top(), monitor.height()));
    // The corner moves by the same amount as the rectangle: seen (0,0,400,300) at corner
    // (1700,100) on a 1920-wide monitor from 0 moves left by 180 to (1520,100).
    return corner + (whole - placed.topLeft());
}
