// The image list and the files behind its pictures: a picture that could not
// be read is read once, and again only once it is added again, one that was
// read is kept when the same file is added again, and a file is read as the
// format it is named for, whatever its name's case.
#include "framework/cImageList.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr int SIDE = 24;
const QSizeF DRAWN(SIDE, SIDE);

QImage fSolid(QColor colour) {
    QImage image(SIDE, SIDE, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

class ImageListFiles : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    static void writeBytes(const QString& file, const QByteArray& bytes) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    QRgb drawnPixel(const QString& key) {
        const QImage& drawn = images.scaled(key, DRAWN, 1.0);
        return drawn.isNull() ? 0 : drawn.pixel(SIDE / 2, SIDE / 2);
    }

    QTemporaryDir dir;
    fw::cImageList images;
    const QString KEY = QStringLiteral("picture");
};

TEST_F(ImageListFiles, AnUnreadablePictureIsReadAgainWhenAddedAgain) {
    writeBytes(path("p.png"), "not a picture");
    images.AddImage(KEY, path("p.png"));
    EXPECT_TRUE(images.scaled(KEY, DRAWN, 1.0).isNull()) << "nothing to draw";
    EXPECT_FALSE(images.Exists(KEY));

    ASSERT_TRUE(fSolid(Qt::red).save(path("p.png")));
    images.AddImage(KEY, path("p.png"));
    EXPECT_TRUE(images.Exists(KEY));
    EXPECT_EQ(drawnPixel(KEY), QColor(Qt::red).rgba());
}

// A file that is not a picture, and one whose header is sound but whose pixels
// are not: drawn again and again, each is decoded at most once.
TEST_F(ImageListFiles, AnUnreadablePictureIsReadOnceNotOncePerDraw) {
    QByteArray damaged;
    {
        QBuffer png(&damaged);
        ASSERT_TRUE(png.open(QIODevice::WriteOnly));
        ASSERT_TRUE(fSolid(Qt::red).save(&png, "PNG"));
    }
    // Past the header chunk: the pixel data's bytes and checksum no longer agree.
    damaged.replace(damaged.size() - 30, 8, QByteArray(8, '\x5a'));
    const struct {
        const char* name;
        QByteArray bytes;
        int decodes;
    } cases[] = {{"text.png", "not a picture", 0}, {"damaged.png", damaged, 1}};
    for (const auto& c : cases) {
        writeBytes(path(c.name), c.bytes);
        const QString key = QLatin1String(c.name);
        images.AddImage(key, path(c.name));
        const int before = images.decodesDone();
        for (int i = 0; i < 5; ++i) {
            EXPECT_TRUE(images.scaled(key, DRAWN * (1 + i * 0.1), 1.0).isNull()) << c.name;
            EXPECT_FALSE(images.Exists(key)) << c.name;
        }
        EXPECT_EQ(images.decodesDone() - before, c.decodes) << c.name;
    }
}

TEST_F(ImageListFiles, APictureReadIsKeptWhenTheSameFileIsAddedAgain) {
    ASSERT_TRUE(fSolid(Qt::red).save(path("p.png")));
    images.AddImage(KEY, path("p.png"));
    ASSERT_EQ(drawnPixel(KEY), QColor(Qt::red).rgba());

    ASSERT_TRUE(fSolid(Qt::blue).save(path("p.png")));
    images.AddImage(KEY, path("p.png"));
    EXPECT_EQ(drawnPixel(KEY), QColor(Qt::red).rgba()) << "the file was decoded again";
}

TEST_F(ImageListFiles, EachFileIsReadAsTheFormatItIsNamedFor) {
    const struct {
        const char* name;
        const char* format;
        QColor colour;
    } cases[] = {
        {"lower.png", "PNG", Qt::red},
        {"UPPER.PNG", "PNG", Qt::green},
        {"photo.jpg", "JPG", Qt::blue},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(fSolid(c.colour).save(path(c.name), c.format)) << c.name;
        images.AddImage(QLatin1String(c.name), path(c.name));
        const QColor drawn = QColor::fromRgba(drawnPixel(QLatin1String(c.name)));
        // JPEG is lossy: near the colour written is what was read.
        EXPECT_NEAR(drawn.red(), c.colour.red(), 8) << c.name;
        EXPECT_NEAR(drawn.green(), c.colour.green(), 8) << c.name;
        EXPECT_NEAR(drawn.blue(), c.colour.blue(), 8) << c.name;
        EXPECT_EQ(drawn.alpha(), 255) << c.name;
    }
}

} // namespace
