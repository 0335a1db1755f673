#pragma once
// A soft shadow of any shape: the shape's coverage blurred and tinted.
#include <QColor>
#include <QImage>

namespace art {

// An image of shape's size whose alpha is shape's alpha blurred by about
// radiusPx pixels (three box passes, close to a Gaussian), in colour; the
// colour's own alpha scales the result.
QImage softShadow(const QImage& shape, double radiusPx, const QColor& colour);

} // namespace art
