/*
 * Turns an image's alpha channel into a region: each row becomes runs of pixels with nonzero
 * alpha, consecutive rows with identical runs form a band, and each run of a band becomes one
 * rectangle spanning the band's rows.
 */
#include "framework/alphaShape.h"

#include <vector>

namespace fw {

namespace {
using Runs = std::vector<std::pair<int, int>>; // [x0, x1) per run

void rowRuns(const QImage& image, int y, Runs& runs) {
    runs.clear();
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    const int w = image.width();
    int x = 0;
    while (x < w) {
        // Example: alphas 0,5,5,0,9 in a five-pixel row give runs [1,3) and [4,5); a fully
        // transparent row gives none.
        while (x < w && qAlpha(line[x]) == 0) {
            ++x;
        }
        const int start = x;
        while (x < w && qAlpha(line[x]) != 0) {
            ++x;
        }
        if (x > start) {
            runs.emplace_back(start, x);
        }
    }
}
} // namespace

QRegion fAlphaRegion(const QImage& source) {
    // Both ARGB32 formats hold one QRgb per pixel, as rowRuns reads them; any other format is
    // converted first.
    const QImage image = source.format() == QImage::Format_ARGB32_Premultiplied ||
                                 source.format() == QImage::Format_ARGB32
                             ? source
                             : source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::vector<QRect> rects;
    Runs previous;
    Runs current;
    int bandStart = 0;
    auto closeBand = [&](int yEnd) {
        for (const auto& [x0, x1] : previous) {
            rects.emplace_back(x0, bandStart, x1 - x0, yEnd - bandStart);
        }
    };
    // previous starts empty, so leading transparent rows close a band that adds no rectangles.
    for (int y = 0; y < image.height(); ++y) {
        rowRuns(image, y, current);
        if (current != previous) {
            closeBand(y);
            previous.swap(current);
            bandStart = y;
        }
    }
    closeBand(image.height());
    QRegion region;
    if (!rects.empty()) {
        region.setRects(rects.data(), static_cast<int>(rects.size()));
    }
    return region;
}

} // namespace fw
