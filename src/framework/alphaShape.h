#pragma once
// The region of an image whose pixels are not fully transparent.
#include <QImage>
#include <QRegion>

namespace fw {

// Region in the image's device pixels, built from horizontal runs; rows with
// identical runs are merged so a round picture costs one rectangle per run of rows.
QRegion fAlphaRegion(const QImage& image);

} // namespace fw
