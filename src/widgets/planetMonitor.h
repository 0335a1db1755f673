#pragma once
// Which monitor the planet is on, so that what the planet opens (the about
// panel, the help picture) opens there and not across the seam between two.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

// With several monitors, the one holding the planet window's top-left corner,
// or the primary one when none does; nullopt with a single monitor (or none),
// where the whole screen serves.
std::optional<QRect> fPlanetMonitor();

// Where a window of size goes to be centred on that monitor; nullopt likewise.
std::optional<QPoint> fCentredOnPlanetMonitor(QSize size);
