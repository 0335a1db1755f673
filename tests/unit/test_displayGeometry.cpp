// The placement rules on their own: twips per pixel, orientation, the
// per-orientation settings and pulling a position back onto the screen.
#include "placement/screenRules.h"
#include "platform/monitorRules.h"
#include "settings/globals.h"
#include "util/errorReport.h"

#include <gtest/gtest.h>
#include <limits>
#include <utility>

// The values are 1440 divided by the DPI, for example 1440 / 64 = 22.5. A DPI of zero or below
// gives 15, the 96 DPI value.
TEST(ScreenRules, TwipsPerPixelFollowsTheLogicalDpi) {
    const struct {
        int dpi;
        float twips;
    } cases[] = {{96, 15}, {120, 12}, {144, 10}, {64, 22.5f}, {0, 15}, {-1, 15}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(fTwipsPerPixel(c.dpi), c.twips) << c.dpi;
    }
}

TEST(ScreenRules, TwipsProductsThatLeaveTheLongRangeOverflow) {
    EXPECT_EQ(fTwipsProduct(1920, 15), 28800);
    EXPECT_EQ(fTwipsProduct(1080, 15), 16200);
    // 143165576 × 15 = 2147483640, which still fits in qint32 (at most 2147483647).
    EXPECT_EQ(fTwipsProduct(143165576, 15), 2147483640);
    try {
        // 143165577 × 15 = 2147483655 is beyond the range, so error number 6, "Overflow", is
        // thrown.
        fTwipsProduct(143165577, 15);
        FAIL() << "no overflow";
    } catch (const planetError& e) {
        EXPECT_EQ(e.number, 6);
        EXPECT_EQ(e.description, QStringLiteral("Overflow"));
    }
    EXPECT_THROW(fTwipsProduct(std::numeric_limits<qint32>::max(), 1440), planetError);
}

TEST(ScreenRules, OnlyAScreenWiderThanHighIsLandscape) {
    EXPECT_EQ(fAspectRatio(1920, 1080), QStringLiteral("landscape"));
    EXPECT_EQ(fAspectRatio(1080, 1920), QStringLiteral("portrait"));
    // A square screen, and even a 0 × 0 one, counts as portrait.
    EXPECT_EQ(fAspectRatio(1000, 1000), QStringLiteral("portrait"));
    EXPECT_EQ(fAspectRatio(0, 0), QStringLiteral("portrait"));
}

// The rules run in order on the result of the ones before: a negative x becomes 10, a negative y
// becomes 0, an x past width − 50 becomes width − 150, and a y past height − 50 becomes height −
// 150. So 1870 stays, 1871 becomes 1770, and on a 40-wide screen x −1 becomes 10 and then −110.
TEST(ScreenRules, EachTestPullsBackThePositionTheTestsBeforeItLeft) {
    const struct {
        QPoint saved;
        QSize screen;
        QPoint placed;
    } cases[] = {
        {{-5, -7}, {1920, 1080}, {10, 0}},
        {{1900, 1050}, {1920, 1080}, {1770, 930}},
        {{1870, 1030}, {1920, 1080}, {1870, 1030}},
        {{1871, 1031}, {1920, 1080}, {1770, 930}},
        {{0, 0}, {1920, 1080}, {0, 0}},
        // Too narrow a screen: the left pull-back lands past the right margin too.
        {{-1, 5}, {40, 1080}, {-110, 5}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::fPulledBackOnScreen(c.saved, c.screen), c.placed)
            << c.saved.x() << "," << c.saved.y();
    }
}

// The screen rule with the monitor that holds the corner in place of the one
// screen; a corner no monitor holds comes onto the nearest, by the same rule.
TEST(ScreenRules, TheScreenRuleAppliesWithTheMonitorThatHoldsThePlaceOrTheNearest) {
    // Used as the one screen when no monitors are known.
    const QSize primary(1920, 1080);
    const QList<QRect> one{{0, 0, 1920, 1080}};
    const QList<QRect> sideBySide{{0, 0, 1920, 1080}, {1920, 0, 1920, 1080}};
    const QList<QRect> smallerRight{{0, 0, 1920, 1080}, {1920, 0, 1280, 720}};
    const QList<QRect> leftOfPrimary{{0, 0, 1920, 1080}, {-1280, -200, 1280, 1024}};
    // The primary comes first in the list but lies to the right, so the rule must not assume it
    // starts at 0, 0.
    const QList<QRect> primaryOnTheRight{{1920, 0, 1920, 1080}, {0, 0, 1920, 1080}};
    // Four 960 x 540 quarters of which the bottom-right one has gone.
    const QList<QRect> threeQuarters{{0, 0, 960, 540}, {960, 0, 960, 540}, {0, 540, 960, 540}};
    // The monitor that holds the corner acts as the screen with its own origin. On the second
    // monitor (1920 to 3840), 3790 stays and 3791 becomes 3840 − 150 = 3690. Above the left
    // monitor, y −300 comes to that monitor's top at −200.
    const struct {
        const char* name;
        QPoint saved;
        QList<QRect> monitors;
        QPoint placed;
    } cases[] = {
        {"peeking from the corner stays", {1870, 1030}, one, {1870, 1030}},
        {"peeking, no monitors known", {1870, 1030}, {}, {1870, 1030}},
        {"past the corner's margins", {1900, 1050}, one, {1770, 930}},
        {"right of the only monitor", {2500, 300}, one, {1770, 300}},
        {"right of the screen, no monitors known", {2500, 300}, {}, {1770, 300}},
        {"above and left of the only monitor", {-5, -7}, one, {10, 0}},
        {"on the second monitor", {2500, 300}, sideBySide, {2500, 300}},
        {"at the second monitor's corner", {1920, 0}, sideBySide, {1920, 0}},
        {"peeking from the second monitor", {3790, 1030}, sideBySide, {3790, 1030}},
        {"past the second monitor's margin", {3791, 300}, sideBySide, {3690, 300}},
        {"in the primary's margin, short of the second", {1900, 500}, sideBySide, {1770, 500}},
        {"below the second monitor's margin", {2500, 1031}, sideBySide, {2500, 930}},
        {"right of both: the second", {4000, 300}, sideBySide, {3690, 300}},
        {"above and left of both: the primary", {-5, -7}, sideBySide, {10, 0}},
        {"below a smaller second: nearer the primary", {2100, 1000}, smallerRight, {1770, 1000}},
        {"on a monitor left of the primary", {-1000, -100}, leftOfPrimary, {-1000, -100}},
        {"above the monitor left of the primary", {-1000, -300}, leftOfPrimary, {-1000, -200}},
        {"on the left-hand monitor, the primary right", {100, 100}, primaryOnTheRight, {100, 100}},
        {"left of the left-hand monitor", {-5, 100}, primaryOnTheRight, {10, 100}},
        {"its monitor gone: the nearest left", {1200, 700}, threeQuarters, {1200, 390}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::fKeptOnScreen(c.saved, primary, c.monitors), c.placed) << c.name;
    }
    // No output at all (a Wayland desktop between outputs): the place waits.
    EXPECT_EQ(platform::fKeptOnScreen({2200, 300}, {0, 0}, {QRect()}), QPoint(2200, 300));
    // A zero screen size, with an empty monitor or none at all, leaves the position unchanged.
    EXPECT_EQ(platform::fKeptOnScreen({2200, 300}, {0, 0}, {}), QPoint(2200, 300));
}

// The preferences window, which has to be seen whole.
TEST(ScreenRules, AWindowSomeOfWhichNoMonitorShowsComesWhollyOntoOne) {
    // A 1920 x 1080 screen as four 960 x 540 monitors, the top-left one primary.
    const QRect topLeft(0, 0, 960, 540);
    const QRect topRight(960, 0, 960, 540);
    const QRect bottomLeft(0, 540, 960, 540);
    const QList<QRect> four{topLeft, topRight, bottomLeft, {960, 540, 960, 540}};
    const QList<QRect> threeLeft{topLeft, topRight, bottomLeft};
    const QSize planet(171, 171);
    // After the pull-back, the window is moved until it lies wholly on one monitor, without
    // leaving its edge. When the bottom-right quarter is gone, 1200, 700 comes onto the top-right
    // monitor at y = 540 − 171 = 369. At 900, 480 the corner lies on the top-left monitor, so the
    // window ends at 960 − 171 = 789, 369.
    const struct {
        const char* name;
        QPoint saved;
        QSize size;
        QSize screen;
        QList<QRect> monitors;
        QPoint placed;
    } cases[] = {
        {"on one monitor", {1200, 700}, planet, {960, 540}, four, {1200, 700}},
        {"across a seam, every part shown", {1200, 450}, planet, {960, 540}, four, {1200, 450}},
        {"its monitor gone: the nearest", {1200, 700}, planet, {960, 540}, threeLeft, {1200, 369}},
        {"where three remaining meet", {900, 480}, planet, {960, 540}, threeLeft, {789, 369}},
        {"across a remaining seam", {1200, 300}, planet, {960, 540}, threeLeft, {1200, 300}},
        {"the screen shrank under it", {1200, 650}, planet, {1280, 720}, {}, {1109, 549}},
        {"pulled back, then wholly on", {1900, 1050}, planet, {1920, 1080}, {}, {1749, 909}},
        {"whole after the pull-back", {-5, -7}, planet, {1920, 1080}, {}, {10, 0}},
        {"bigger than its monitor", {100, 100}, {1000, 600}, {960, 540}, {}, {0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fWhollyOnOneMonitor(c.saved, QRect(QPoint(), c.size), c.screen, c.monitors),
                  c.placed)
            << c.name;
    }
    // Only the part seen counts: a picture painted 10, 20 into a clear window.
    const QRect picture(10, 20, 171, 171);
    // Only the picture rectangle must fit: at 1800, 950, x + 10 + 171 ≤ 1920 gives 1739 and y + 20
    // + 171 ≤ 1080 gives 889.
    for (const auto& [saved, placed] : {std::pair{QPoint(1000, 400), QPoint(1000, 400)},
                                        std::pair{QPoint(1800, 950), QPoint(1739, 889)}}) {
        EXPECT_EQ(fWhollyOnOneMonitor(saved, picture, {1920, 1080}, {}), placed) << saved.x();
    }
}

class OrientationRules : public ::testing::Test {
protected:
    void SetUp() override {
        // All seven placement settings are cleared, so each test starts with empty values.
        for (QString* setting :
             {&gblWidgetLandscape, &gblWidgetPortrait, &gblLandscapeHoffset, &gblLandscapeYoffset,
              &gblPortraitHoffset, &gblPortraitYoffset, &gblAspectHidden}) {
            setting->clear();
        }
    }
    // Chooses the rule for the aspect, then the position that rule gives.
    static std::optional<QPoint> placed(const char* aspect) {
        return fOrientationPosition(fOrientationRule(QLatin1String(aspect)));
    }
};

TEST_F(OrientationRules, LandscapeNeedsItsFlagAndALeftOffset) {
    gblLandscapeYoffset = QStringLiteral("40");
    gblWidgetLandscape = QStringLiteral("1");
    // Landscape needs both the flag and a non-empty left offset; the top offset alone is not
    // enough.
    EXPECT_EQ(placed("landscape"), std::nullopt) << "empty left offset";
    gblLandscapeHoffset = QStringLiteral("300.5");
    // The fractional left offset 300.5 gives 300.
    EXPECT_EQ(placed("landscape"), QPoint(300, 40));
    gblWidgetLandscape = QStringLiteral("0");
    EXPECT_EQ(placed("landscape"), std::nullopt);
}

TEST_F(OrientationRules, PortraitTakesEmptyOffsetsAsZero) {
    gblLandscapeHoffset = QStringLiteral("300");
    gblWidgetPortrait = QStringLiteral("1");
    // The landscape offset set above is ignored, and the empty portrait offsets count as zero.
    EXPECT_EQ(placed("portrait"), QPoint(0, 0));
    gblPortraitHoffset = QStringLiteral("12");
    gblPortraitYoffset = QStringLiteral("-3");
    EXPECT_EQ(placed("portrait"), QPoint(12, -3));
    // The flag must be exactly "1"; "true" gives no position.
    gblWidgetPortrait = QStringLiteral("true");
    EXPECT_EQ(placed("portrait"), std::nullopt);
}

TEST_F(OrientationRules, AnOffsetBeyondTheLongRangeIsAnOverflow) {
    gblWidgetPortrait = QStringLiteral("1");
    // 1e12 is beyond the qint32 range, so reading it as an offset throws.
    gblPortraitHoffset = QStringLiteral("1e12");
    EXPECT_THROW(placed("portrait"), planetError);
}

TEST_F(OrientationRules, EachOrientationIsHiddenByItsOwnValue) {
    const struct {
        const char* aspectHidden;
        bool landscape;
        bool portrait;
    } cases[] = {{"0", false, false}, {"1", false, true}, {"2", true, false}, {"", false, false}};
    for (const auto& c : cases) {
        gblAspectHidden = QLatin1String(c.aspectHidden);
        EXPECT_EQ(fHiddenInOrientation(fOrientationRule(QStringLiteral("landscape"))), c.landscape)
            << c.aspectHidden;
        EXPECT_EQ(fHiddenInOrientation(fOrientationRule(QStringLiteral("portrait"))), c.portrait)
            << c.aspectHidden;
    }
}
