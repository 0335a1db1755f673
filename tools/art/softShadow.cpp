/*
 * Builds a soft shadow from a shape's alpha channel. softShadow copies each pixel's alpha into a
 * float buffer, blurs it with boxPass three times along rows and then columns, and writes the
 * blurred values back in one colour scaled by that colour's alpha. boxPass works in place on the
 * shared buffer. It first copies each row or column into its own vector, so the running sum never
 * reads pixels it has already overwritten.
 */
#include "softShadow.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {
namespace {

// One running-sum box pass along rows (step 1) or columns (step width).
void boxPass(std::vector<float>& values, int width, int height, int radius, bool alongRows) {
    const int lines = alongRows ? height : width;
    const int length = alongRows ? width : height;
    const int step = alongRows ? 1 : width;
    std::vector<float> line(length);
    // Dividing by the window width turns the sum into a mean: a radius of 3 averages 7 pixels.
    // Positions outside the line count as zero, so the blur fades at the image edges.
    const float scale = 1.0F / static_cast<float>(2 * radius + 1);
    for (int l = 0; l < lines; ++l) {
        float* first = values.data() + (alongRows ? l * width : l);
        for (int i = 0; i < length; ++i) {
            line[i] = first[i * step];
        }
        const auto at = [&](int i) { return i < 0 || i >= length ? 0.0F : line[i]; };
        float sum = 0;
        for (int i = -radius; i <= radius; ++i) {
            sum += at(i);
        }
        for (int i = 0; i < length; ++i) {
            first[i * step] = sum * scale;
            // The sum slides one pixel at a time: it adds the pixel that enters the window and
            // drops the one that leaves. Each pixel therefore costs the same whatever the radius.
            sum += at(i + radius + 1) - at(i - radius);
        }
    }
}

} // namespace

QImage softShadow(const QImage& shape, double radiusPx, const QColor& colour) {
    const QImage source = shape.convertToFormat(QImage::Format_ARGB32);
    const int width = source.width(), height = source.height();
    std::vector<float> alpha(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            alpha[static_cast<std::size_t>(y) * width + x] = static_cast<float>(qAlpha(line[x]));
        }
    }
    // Three box passes of a third of the radius each approximate a Gaussian.
    const int box = std::max(1, static_cast<int>(std::lround(radiusPx / 1.7)));
    // With radiusPx 17, box is lround(10.0) = 10, a 21-pixel window on each pass. The max with 1
    // keeps at least a 3-pixel window even when radiusPx is 0.
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(alpha, width, height, box, true);
        boxPass(alpha, width, height, box, false);
    }
    QImage result(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const float a = alpha[static_cast<std::size_t>(y) * width + x] *
                            static_cast<float>(colour.alphaF());
            line[x] = qRgba(colour.red(), colour.green(), colour.blue(),
                            std::clamp(static_cast<int>(std::lround(a)), 0, 255));
        }
    }
    // The colour is written straight into ARG32 and converted once at the end, so the channels
    // need no manual premultiplying.
    return result.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace art
