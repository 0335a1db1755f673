/*
 * Paints a deep-space background into a rectangle in three layers: a dark vertical gradient, a
 * noise-driven nebula image, and seeded stars. The same seed always gives the same picture. The
 * nebula uses seed and the stars use seed + 1, so the two layers do not draw on the same numbers.
 * paintSpaceBackdrop saves and restores the painter, so its antialiasing and brush changes do not
 * reach the caller.
 */
#include "spaceBackdrop.h"

#include "noise.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <random>

namespace art {
namespace {

void paintGradient(QPainter& painter, const QRect& area) {
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0.0, QColor(4, 6, 18));
    sky.setColorAt(0.55, QColor(10, 18, 44));
    sky.setColorAt(1.0, QColor(3, 5, 14));
    painter.fillRect(area, sky);
}

// Faint violet and teal clouds of gas, laid over the gradient pixel by pixel.
void paintNebula(QPainter& painter, const QRect& area, std::uint32_t seed) {
    const GradientNoise gas(seed);
    QImage layer(area.size(), QImage::Format_ARGB32);
    // The longer side always spans 2.6 noise units, so the nebula has about the same number of
    // features at any size. For 1280×720 each pixel steps 2.6 / 1280 ≈ 0.002.
    const double scale = 2.6 / std::max(area.width(), area.height());
    for (int y = 0; y < layer.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            const Vec3 p{x * scale, y * scale, 0.5};
            const double violet = std::max(0.0, gas.fractal(p, 6) - 0.05);
            const double teal = std::max(0.0, gas.fractal(p + Vec3{4.2, 1.3, 2.0}, 6) - 0.15);
            // The cap of 60 out of 255 keeps the gas faint even where both noises are strong.
            const int alpha = std::clamp(static_cast<int>((violet * 0.9 + teal * 0.7) * 90), 0, 60);
            // share is the violet part of the mix. It blends between violet (90, 40, 160) and teal
            // (30, 120, 150). When both are zero it falls back to 1, but the alpha is then 0
            // anyway.
            const double share = violet + teal > 0 ? violet / (violet + teal) : 1;
            line[x] = qRgba(static_cast<int>(90 * share + 30 * (1 - share)),
                            static_cast<int>(40 * share + 120 * (1 - share)),
                            static_cast<int>(160 * share + 150 * (1 - share)), alpha);
        }
    }
    painter.drawImage(area.topLeft(), layer);
}

void paintStars(QPainter& painter, const QRect& area, std::uint32_t seed) {
    std::mt19937 engine(seed);
    // Dividing a 32-bit draw by 2^32 gives a value in [0, 1).
    const auto unit = [&engine] { return static_cast<double>(engine()) / 4294967296.0; };
    // There is one star per 650 square pixels: 1280×720 gives 1417 stars.
    const int count = area.width() * area.height() / 650;
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(area.left() + unit() * area.width(), area.top() + unit() * area.height());
        // Most stars are faint pin-points; a few are bright with a soft halo.
        const double magnitude = std::pow(unit(), 3.5);
        // Raising to the power 3.5 pushes most values toward zero: a draw of 0.5 gives about 0.09
        // and a radius of about 0.47 pixels.
        const double radius = 0.35 + magnitude * 1.3;
        const int warmth = static_cast<int>(unit() * 40);
        // warmth is 0..39. It moves red up and blue down by the same amount, and alpha runs from
        // 70 to 255 with magnitude.
        const QColor tint(215 + warmth, 225, 255 - warmth, static_cast<int>(70 + magnitude * 185));
        // Only draws above about 0.80 pass this test, roughly one star in five. Those stars get a
        // halo five times their radius, painted under the star's core.
        if (magnitude > 0.45) {
            QRadialGradient halo(at, radius * 5);
            halo.setColorAt(0, QColor(tint.red(), tint.green(), tint.blue(), 70));
            halo.setColorAt(1, QColor(tint.red(), tint.green(), tint.blue(), 0));
            painter.setBrush(halo);
            painter.drawEllipse(at, radius * 5, radius * 5);
        }
        painter.setBrush(tint);
        painter.drawEllipse(at, radius, radius);
    }
}

} // namespace

void paintSpaceBackdrop(QPainter& painter, const QRect& area, std::uint32_t seed) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintGradient(painter, area);
    paintNebula(painter, area, seed);
    paintStars(painter, area, seed + 1);
    painter.restore();
}

} // namespace art
