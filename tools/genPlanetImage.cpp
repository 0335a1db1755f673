// Writes the planet picture: genPlanetImage <output.png> <size in pixels>.
#include "art/pictureTool.h"
#include "art/planetPainter.h"

int main(int argc, char** argv) {
    return art::runPictureTool(argc, argv, 1, "genPlanetImage <output.png> <size in pixels>",
                               [](const QStringList& extra) {
                                   bool ok = false;
                                   const int size = extra.at(0).toInt(&ok);
                                   // A size that is not a number, such as "abc", or one under 16,
                                   // such as "8", yields a null QImage instead of a planet.
                                   return ok && size >= 16 ? art::paintPlanet(size) : QImage();
                               });
}
