// Writes the picture software centres show for the program:
// genScreenshot <output.png>. The planet floats over the right half of a dark
// 16:9 desktop, as it does on a user's screen.
#include "art/pictureTool.h"
#include "art/planetPainter.h"
#include "art/spaceBackdrop.h"

#include <QPainter>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kPlanetSize = 600;
constexpr std::uint32_t kBackdropSeed = 1280;

QImage paintScreenshot() {
    QImage shot(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&shot);
    painter.setRenderHint(QPainter::Antialiasing);
    art::paintSpaceBackdrop(painter, shot.rect(), kBackdropSeed);
    painter.drawImage(QPoint(kWidth - kPlanetSize - 120, (kHeight - kPlanetSize) / 2),
                      art::paintPlanet(kPlanetSize));
    return shot;
}

} // namespace

int main(int argc, char** argv) {
    return art::runPictureTool(argc, argv, 0, "genScreenshot <output.png>",
                               [](const QStringList&) { return paintScreenshot(); });
}
