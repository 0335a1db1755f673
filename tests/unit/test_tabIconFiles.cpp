// The tab icons the build lays out beside the program: every name the
// preferences window builds is there, at twice its size in pixels, set on the
// background of its shade, the pressed one darker than the normal one.
#include "prefs/look/prefsIconFiles.h"
#include "prefs/look/prefsThemeRules.h"

#include <QCoreApplication>
#include <QImageReader>
#include <cmath>
#include <gtest/gtest.h>

namespace {

QString imagesFolder() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/resources/images");
}

// Device pixels of a size word: twips at 96 dpi (15 a pixel), doubled for a 2x screen.
int pixelsOf(int sizeWord) {
    return static_cast<int>(std::lround(sizeWord * 2 / 15.0));
}

QImage readJpeg(const QString& path) {
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), QByteArray("jpeg")) << path.toStdString();
    return reader.read();
}

int meanGray(const QImage& image) {
    qint64 sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            sum += qGray(image.pixel(x, y));
        }
    }
    return static_cast<int>(sum / (qint64(image.width()) * image.height()));
}

void expectBackground(const QImage& icon, const ThemeShade& shade, const QString& path) {
    const QRgb corner = icon.pixel(0, 0);
    EXPECT_NEAR(qRed(corner), shade.red, 2) << path.toStdString();
    EXPECT_NEAR(qGreen(corner), shade.green, 2) << path.toStdString();
    EXPECT_NEAR(qBlue(corner), shade.blue, 2) << path.toStdString();
}

TEST(TabIconFiles, EveryTabHasEverySizeInBothShadesOnItsBackground) {
    for (const ThemeShade& shade : {kDarkShade, kLightShade}) {
        const QString shadeWord = fShadeWord(shade.red);
        for (const char* word : kTabIconWords) {
            for (const int sizeWord : kTabIconSizeWords) {
                const QString path =
                    fTabIconFile(imagesFolder(), QLatin1String(word), shadeWord, sizeWord);
                const QImage icon = readJpeg(path);
                ASSERT_FALSE(icon.isNull()) << path.toStdString();
                EXPECT_EQ(icon.size(), QSize(pixelsOf(sizeWord), pixelsOf(sizeWord)))
                    << path.toStdString();
                expectBackground(icon, shade, path);
            }
        }
    }
}

TEST(TabIconFiles, ThePressedIconIsTheDarkerOneAtSize600) {
    for (const ThemeShade& shade : {kDarkShade, kLightShade}) {
        const QString shadeWord = fShadeWord(shade.red);
        for (const char* word : kTabIconWords) {
            const QString path =
                fTabIconPressedFile(imagesFolder(), QLatin1String(word), shadeWord);
            const QImage pressed = readJpeg(path);
            ASSERT_FALSE(pressed.isNull()) << path.toStdString();
            EXPECT_EQ(pressed.size(), QSize(pixelsOf(600), pixelsOf(600))) << path.toStdString();
            expectBackground(pressed, shade, path);
            const QImage normal =
                readJpeg(fTabIconFile(imagesFolder(), QLatin1String(word), shadeWord, 600));
            EXPECT_LT(meanGray(pressed), meanGray(normal) - 8) << path.toStdString();
        }
    }
}

} // namespace
