// On a screen with two device pixels per pixel the planet is scaled for the
// device pixels, not scaled up from a picture made for one: each pixel of the
// picture (stored at twice its drawn size) lands on its own device pixel.
// CTest runs this with QT_SCALE_FACTOR=2; at a ratio of 1 there is nothing to check.
#include "widgetFixture.h"

#include "framework/cForm.h"
#include "framework/framework.h"
#include "widgets/cfMain.h"
#include "widgets/cwPlanet.h"

#include <QPainter>
#include <QPixmap>

class HiDpi : public WidgetFixture {};

TEST_F(HiDpi, ThePlanetIsDrawnPixelForPixelOnDevicePixels) {
    QWidget* window = fMain->planetForm()->window();
    if (window->devicePixelRatioF() != 2.0) {
        GTEST_SKIP() << "runs under QT_SCALE_FACTOR=2 (its own CTest entry)";
    }
    // 1140 x 1140 columns of black and white, one pixel each: any scaling
    // between picture and device pixels would blur them to grey.
    QImage stripes(1140, 1140, QImage::Format_ARGB32_Premultiplied);
    for (int x = 0; x < stripes.width(); ++x) {
        const QRgb colour = (x % 2) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        for (int y = 0; y < stripes.height(); ++y) {
            stripes.setPixel(x, y, colour);
        }
    }
    const QString path = configDir.filePath(QStringLiteral("stripes.png"));
    ASSERT_TRUE(stripes.save(path));
    fw::Cairo().ImageList().AddImage(QStringLiteral("planet"), path);
    planetWidget->setOpacity(1.0);
    planetWidget->setZoom(1.0);

    const QImage shot = window->grab().toImage();
    ASSERT_EQ(shot.width(), 2400);
    // The picture covers device pixels 30 .. 1169 across; look at its middle row.
    const int y = 2 * 27 + 570;
    int sharpPairs = 0;
    for (int x = 100; x < 1100; x += 2) {
        const int a = qGray(shot.pixel(x, y));
        const int b = qGray(shot.pixel(x + 1, y));
        sharpPairs += std::abs(a - b) > 200;
    }
    EXPECT_EQ(sharpPairs, 500);
}
