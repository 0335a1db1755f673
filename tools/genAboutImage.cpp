// Writes the about panel's artwork: genAboutImage <output.png>.
// The band at y 300..330 stays light and empty: the program writes its version
// line there at run time, in black.
#include "art/pictureTool.h"
#include "art/planetPainter.h"
#include "art/spaceBackdrop.h"
#include "art/typography.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <array>

namespace {

constexpr int kWidth = 350;
constexpr int kHeight = 675;
// The band spans y 296..333, a few rows beyond 300..330 on each side. bottom() returns 333.
constexpr QRect kVersionBand(0, 296, kWidth, 38);

void paintTitle(QPainter& painter) {
    painter.setPen(QColor(236, 242, 255));
    painter.setFont(art::typeface(48, false, 6));
    painter.drawText(QRect(0, 26, kWidth, 60), Qt::AlignCenter, QStringLiteral("planet"));
    painter.setPen(QColor(150, 170, 215));
    painter.setFont(art::typeface(12, false, 1.5));
    painter.drawText(QRect(0, 86, kWidth, 20), Qt::AlignCenter,
                     QStringLiteral("a world of your own on the desktop"));
}

void paintPlanet(QPainter& painter) {
    constexpr int size = 190;
    // (350 - 190) / 2 = 80 centres the planet. It reaches y 298, but paintVersionBand runs
    // afterwards and covers its lowest rows.
    painter.drawImage(QPoint((kWidth - size) / 2, 108), art::paintPlanet(size));
}

void paintVersionBand(QPainter& painter) {
    QLinearGradient paper(kVersionBand.topLeft(), kVersionBand.bottomLeft());
    paper.setColorAt(0.0, QColor(214, 224, 244));
    paper.setColorAt(0.12, QColor(242, 245, 252));
    paper.setColorAt(0.88, QColor(236, 241, 250));
    paper.setColorAt(1.0, QColor(200, 212, 238));
    painter.fillRect(kVersionBand, paper);
    painter.setPen(QColor(120, 160, 235, 200));
    painter.drawLine(kVersionBand.topLeft(), kVersionBand.topRight());
    painter.drawLine(kVersionBand.bottomLeft(), kVersionBand.bottomRight());
}

// Each block has an absolute top, so a longer text does not push later blocks down and can overlap
// them.
struct TextBlock {
    int top;
    int pixelSize;
    bool bold;
    double spacing;
    QColor colour;
    const char* text;
};

// Dims the stars behind the small print so no star sits on a letter.
void paintTextVeil(QPainter& painter) {
    // The veil starts at the band's bottom edge and reaches full darkness (alpha 170) a tenth of
    // the way down.
    QLinearGradient veil(0, kVersionBand.bottom(), 0, kHeight);
    veil.setColorAt(0.0, QColor(2, 4, 12, 0));
    veil.setColorAt(0.1, QColor(2, 4, 12, 170));
    veil.setColorAt(0.85, QColor(2, 4, 12, 170));
    veil.setColorAt(1.0, QColor(2, 4, 12, 60));
    painter.fillRect(QRect(0, kVersionBand.bottom(), kWidth, kHeight), veil);
}

void paintCredits(QPainter& painter) {
    paintTextVeil(painter);
    const QColor heading(120, 165, 240), body(196, 206, 230), faint(120, 132, 165);
    const std::array<TextBlock, 8> blocks{{
        {356, 15, true, 0.5, QColor(236, 242, 255), "A desktop planet widget"},
        {382, 12, false, 0, body,
         "Drag it anywhere, resize it with Ctrl + mouse wheel, lock it, hide it for a while, "
         "and reach every command with a right-click."},
        {468, 10, true, 3, heading, "CREDITS"},
        {486, 12, false, 0, body, "Design, artwork, sounds and code\nby the planet developers"},
        {552, 10, true, 3, heading, "LICENCE"},
        {570, 12, false, 0, body, "Released under the MIT licence"},
        {588, 11, false, 0, faint, "Copyright \u00a9 the planet developers"},
        {644, 10, false, 1, faint, "click to close"},
    }};
    for (const TextBlock& block : blocks) {
        painter.setPen(block.colour);
        painter.setFont(art::typeface(block.pixelSize, block.bold, block.spacing));
        // Each block gets 28-pixel side margins (width 294) and room down to the image's bottom
        // edge. The height drawWrapped returns is not used here.
        art::drawWrapped(painter, QRect(28, block.top, kWidth - 56, kHeight - block.top),
                         QString::fromUtf8(block.text), Qt::AlignHCenter | Qt::AlignTop);
    }
}

QImage paintAbout() {
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Rounded corners: the panel floats on the desktop without a frame.
    QPainterPath outline;
    // The half-pixel inset puts the 1-pixel outline on pixel centres, so it covers one row of
    // pixels instead of blurring over two.
    outline.addRoundedRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1), 16, 16);
    painter.setClipPath(outline);
    // A fixed seed gives the same stars on every run.
    art::paintSpaceBackdrop(painter, image.rect(), 4242);
    paintTitle(painter);
    paintPlanet(painter);
    paintVersionBand(painter);
    paintCredits(painter);
    // The outline's stroke reaches half a pixel outside the path. With the clip still on, that
    // outer half would be cut off.
    painter.setClipping(false);
    painter.setPen(QPen(QColor(110, 140, 210, 150), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    painter.end();
    return image;
}

} // namespace

int main(int argc, char** argv) {
    // 0 is the number of arguments expected after the output path.
    return art::runPictureTool(argc, argv, 0, "genAboutImage <output.png>",
                               [](const QStringList&) { return paintAbout(); });
}
