#pragma once
// Deep-space background: a dark blue gradient, a faint nebula and a seeded
// scatter of stars, for the about artwork and the help picture's header.
#include <QPainter>
#include <QRect>
#include <cstdint>

namespace art {

void paintSpaceBackdrop(QPainter& painter, const QRect& area, std::uint32_t seed);

} // namespace art
