// The image list while a picture is resized step by step: recent sizes are
// kept, the next size in the same direction is scaled once the loop is idle,
// nothing is scaled ahead that no step is heading for, and a rested resize
// keeps only the size on screen.
#include "framework/alphaShape.h"
#include "framework/cImageList.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int SOURCE_SIDE = 320;

class ImageListSizes : public ::testing::Test {
protected:
    void SetUp() override {
        // A disc on a transparent square, so the shape is not the whole copy.
        QImage disc(SOURCE_SIDE, SOURCE_SIDE, QImage::Format_ARGB32_Premultiplied);
        disc.fill(Qt::transparent);
        QPainter p(&disc);
        p.setBrush(QColor(40, 90, 160));
        p.setPen(Qt::NoPen);
        p.drawEllipse(disc.rect().adjusted(20, 20, -20, -20));
        p.end();
        ASSERT_TRUE(disc.save(dir.filePath(QStringLiteral("disc.png"))));
        images.AddImage(KEY, dir.filePath(QStringLiteral("disc.png")));
    }

    // Draws at each side (device pixels, unrounded) in turn; the scalings made.
    int draw(const std::vector<double>& sides, double alpha = 1.0) {
        const int before = images.scalingsDone();
        for (double side : sides) {
            last = images.scaled(KEY, QSizeF(side, side), alpha);
        }
        return images.scalingsDone() - before;
    }
    int idle() {
        const int before = images.scalingsDone();
        QCoreApplication::processEvents();
        return images.scalingsDone() - before;
    }

    const QString KEY = QStringLiteral("disc");
    QTemporaryDir dir;
    fw::cImageList images;
    QImage last;
};

TEST_F(ImageListSizes, TheNextStepOfAResizeIsReadyWhenItComes) {
    // Steps of 11.4 pixels, as one wheel line at the planet's size makes them:
    // rounded they alternate 11 and 12, so the step must be foreseen unrounded.
    // The first step shows a stand-in while the file is read again.
    EXPECT_EQ(draw({228.0, 216.6}), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return images.holdsFullSize(KEY); }, 10000));
    EXPECT_EQ(draw({216.6}), 0) << "the stand-in was replaced from the file";
    EXPECT_EQ(draw({205.2}), 0) << "the step planned meanwhile was scaled once it was read";
    EXPECT_EQ(idle(), 1) << "the next size is scaled while nothing else happens";
    EXPECT_EQ(draw({193.8}), 0);
    EXPECT_EQ(last.size(), QSize(194, 194));
    EXPECT_EQ(images.scaledShape(KEY), fw::fAlphaRegion(last));
    EXPECT_EQ(idle(), 1);
    EXPECT_EQ(draw({182.4}), 0);
    EXPECT_EQ(last.size(), QSize(182, 182));
}

TEST_F(ImageListSizes, SteppingBackAndForthScalesEachSizeOnce) {
    EXPECT_EQ(draw({228.0, 216.6, 228.0, 216.6, 228.0}), 2);
    EXPECT_EQ(last.size(), QSize(228, 228));
    EXPECT_EQ(images.scaledShape(KEY), fw::fAlphaRegion(last));
}

TEST_F(ImageListSizes, ARestedResizeKeepsOnlyTheSizeOnScreen) {
    draw({228.0, 216.6});
    idle();
    EXPECT_TRUE(images.settling());
    images.settleSizes();
    EXPECT_FALSE(images.settling());
    EXPECT_EQ(draw({216.6}), 0) << "the size on screen stays";
    EXPECT_EQ(draw({205.2}), 1) << "the size scaled ahead was let go";
    EXPECT_EQ(draw({228.0}), 1) << "the size before was let go";
}

struct NothingAheadCase {
    const char* name;
    std::vector<double> sides;
    int scalings;    // while drawing; none may follow when idle
    bool readsAgain; // a second size shows a stand-in while the file is read again
};

class NothingAhead : public ImageListSizes,
                     public ::testing::WithParamInterface<NothingAheadCase> {};

TEST_P(NothingAhead, NoScalingFollowsWhenIdle) {
    int readies = 0;
    images.pictureReady = [&] { ++readies; };
    EXPECT_EQ(draw(GetParam().sides), GetParam().scalings);
    if (GetParam().readsAgain) {
        // The file read again on a thread replaces the stand-in when it comes,
        // at a moment of the thread's choosing: that is no size scaled ahead.
        ASSERT_TRUE(QTest::qWaitFor([&] { return readies > 0; }, 10000));
    }
    EXPECT_EQ(idle(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NothingAhead,
    ::testing::Values(NothingAheadCase{"FirstDraw", {228.0}, 1, false},
                      NothingAheadCase{"RepaintAtOneSize", {228.0, 228.0, 228.0}, 1, false},
                      NothingAheadCase{"JumpPastTheSourceSize", {100.0, 300.0}, 2, true},
                      NothingAheadCase{"ShrinkTowardsNothing", {40.0, 15.0}, 2, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ImageListSizes, AnotherAlphaBlendsAgainAndForgetsKeptSizes) {
    draw({228.0, 216.6});
    EXPECT_EQ(draw({228.0}, 0.5), 1) << "kept sizes were blended with the old alpha";
    const QRgb centre = last.pixel(114, 114);
    EXPECT_NEAR(qAlpha(centre), 128, 1);
    EXPECT_EQ(draw({216.6}, 0.5), 1);
}

TEST_F(ImageListSizes, ClearingWhileAStepIsPlannedScalesNothing) {
    draw({228.0, 216.6});
    images.Clear();
    EXPECT_EQ(idle(), 0);
    EXPECT_TRUE(images.scaled(KEY, QSizeF(205.2, 205.2), 1.0).isNull());
}

} // namespace

namespace {

TEST_F(ImageListSizes, OnlyScaledCopiesAreKeptAndALaterSizeIsTheFileScaledDirectly) {
    const QImage file = QImage(dir.filePath(QStringLiteral("disc.png")))
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    draw({228.0});
    EXPECT_FALSE(images.holdsFullSize(KEY)) << "the copy exists; the full size is of no use";
    EXPECT_EQ(images.decodesDone(), 1);

    // The first step after the sizes rested shows a stand-in at once, scaled
    // from the copy on screen, while the file is read again on a thread; the
    // paint asked for then draws the size scaled from the file itself.
    int readies = 0;
    images.pictureReady = [&] { ++readies; };
    for (const int side : {100, 161, 320}) {
        const int decodes = images.decodesDone();
        draw({static_cast<double>(side)});
        EXPECT_EQ(last.size(), QSize(side, side));
        ASSERT_TRUE(QTest::qWaitFor([&] { return images.holdsFullSize(KEY); }, 10000)) << side;
        EXPECT_EQ(images.decodesDone(), decodes + 1) << side;
        draw({static_cast<double>(side)});
        EXPECT_EQ(last, file.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))
            << side;
        images.settleSizes();
        EXPECT_FALSE(images.holdsFullSize(KEY)) << "the sizes settled";
    }
    EXPECT_EQ(readies, 3);
}

} // namespace

namespace {

TEST_F(ImageListSizes, APictureDecodedAheadIsDecodedOnceAndDrawnTheSame) {
    const QImage file = QImage(dir.filePath(QStringLiteral("disc.png")))
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    images.decodeAhead(KEY);
    images.decodeAhead(KEY);
    draw({228.0});
    EXPECT_EQ(images.decodesDone(), 1);
    EXPECT_EQ(last, file.scaled(228, 228, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    EXPECT_FALSE(images.holdsFullSize(KEY));
    images.decodeAhead(QStringLiteral("no such key"));
    EXPECT_EQ(images.decodesDone(), 1);
}

} // namespace
