#pragma once
// JPEG files with the colour kept at full resolution. The usual halved colour
// planes smear a small, saturated picture into the flat background around it;
// here every pixel keeps its own colour.
#include <QImage>
#include <QString>

namespace art {

// Writes image as a baseline JPEG of the given quality (1..100); false when
// the file cannot be written.
bool writeFullColourJpeg(const QImage& image, const QString& path, int quality);

} // namespace art
