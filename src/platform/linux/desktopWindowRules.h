#pragma once
// The arithmetic behind the desktop-window service, kept apart from the X
// calls so it can be checked on its own.
#include <QRegion>
#include <QWindow>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

namespace platform {

// The window flags for level 0 (below all), 1 (normal) or 2 (above all); the
// other flags stay as they are. Nothing for any other level.
std::optional<Qt::WindowFlags> fWindowLevelFlags(Qt::WindowFlags current, int level);

// The region (logical pixels) as X rectangles in device pixels, each grown
// outwards to whole pixels so no covered pixel is lost, clamped to X's 16-bit
// coordinates; empty rectangles are dropped.
std::vector<xcb_rectangle_t> fShapeRects(const QRegion& region, qreal devicePixelRatio);

} // namespace platform
