/*
 * Maps window levels to Qt's stay-on-top and stay-on-bottom hints, and converts a logical region
 * into device-pixel X rectangles for a window shape. Each rectangle is rounded outwards and
 * clamped into the 16-bit fields of xcb_rectangle_t.
 */
#include "platform/linux/desktopWindowRules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace platform {

namespace {
constexpr Qt::WindowFlags kLevelFlags = Qt::WindowStaysOnTopHint | Qt::WindowStaysOnBottomHint;

int16_t fClampCoordinate(double v) {
    return static_cast<int16_t>(std::clamp<double>(v, std::numeric_limits<int16_t>::min(),
                                                   std::numeric_limits<int16_t>::max()));
}

uint16_t fClampExtent(double v) {
    // Negative extents become 0, which fShapeRects then drops.
    return static_cast<uint16_t>(std::clamp<double>(v, 0, std::numeric_limits<uint16_t>::max()));
}

xcb_rectangle_t fDeviceRect(const QRect& r, qreal dpr) {
    const double left = std::floor(r.x() * dpr);
    const double top = std::floor(r.y() * dpr);
    // The far edge is summed in double, so x plus width cannot overflow int, and rounded up;
    // example: x 1, width 1, ratio 1.5 gives left 1, right 3, width 2.
    const double right = std::ceil((static_cast<double>(r.x()) + r.width()) * dpr);
    const double bottom = std::ceil((static_cast<double>(r.y()) + r.height()) * dpr);
    const int16_t x = fClampCoordinate(left);
    const int16_t y = fClampCoordinate(top);
    // Extents are measured from the clamped origin, so a rectangle cut at -32768 still reaches its
    // own right edge.
    return {x, y, fClampExtent(right - x), fClampExtent(bottom - y)};
}
} // namespace

std::optional<Qt::WindowFlags> fWindowLevelFlags(Qt::WindowFlags current, int level) {
    // Both level hints are cleared first, so a window never carries top and bottom together.
    const Qt::WindowFlags base = current & ~kLevelFlags;
    switch (level) {
    case 0:
        return base | Qt::WindowStaysOnBottomHint;
    case 1:
        return base;
    case 2:
        return base | Qt::WindowStaysOnTopHint;
    default:
        return std::nullopt;
    }
}

std::vector<xcb_rectangle_t> fShapeRects(const QRegion& region, qreal devicePixelRatio) {
    std::vector<xcb_rectangle_t> rects;
    rects.reserve(static_cast<size_t>(region.rectCount()));
    for (const QRect& r : region) {
        const xcb_rectangle_t device = fDeviceRect(r, devicePixelRatio);
        if (device.width > 0 && device.height > 0) {
            rects.push_back(device);
        }
    }
    return rects;
}

} // namespace platform
