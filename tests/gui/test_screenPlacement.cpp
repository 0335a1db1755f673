// Measuring the screen and keeping the planet window on it: the screen
// globals, the orientation rules and the pull-back on the real planet form.
#include "placementFixture.h"

#include "framework/cForm.h"
#include "placement/displayGeometry.h"
#include "placement/frmTimer.h"
#include "settings/globals.h"
#include "widgets/cfMain.h"
#include "widgets/cwPlanet.h"

using ScreenPlacement = PlacementFixture;

TEST_F(ScreenPlacement, MeasuresTheScreenInPixelsAndTwips) {
    const struct {
        QSize size;
        int dpiX, dpiY;
        qint32 twipsX, twipsY;
    } cases[] = {
        {{1920, 1080}, 96, 96, 15, 15},
        {{1920, 1080}, 120, 144, 12, 10},
        {{1080, 1920}, 0, 96, 15, 15},
        {{1000, 800}, 64, 64, 22, 22}, // 22.5 goes to the even neighbour
    };
    for (const auto& c : cases) {
        turnScreen(c.size);
        doubles.screenMetrics->dpiX = c.dpiX;
        doubles.screenMetrics->dpiY = c.dpiY;
        determineScreenDimensions();
        EXPECT_EQ(gblTwipsPerPixelX, c.twipsX) << c.dpiX;
        EXPECT_EQ(gblTwipsPerPixelY, c.twipsY) << c.dpiY;
        EXPECT_EQ(gblScreenWidthPx, c.size.width());
        EXPECT_EQ(gblScreenHeightPx, c.size.height());
        EXPECT_EQ(gblScreenWidthTwips, c.size.width() * c.twipsX);
        EXPECT_EQ(gblScreenHeightTwips, c.size.height() * c.twipsY);
        EXPECT_EQ(gblOldScreenWidthPx, c.size.width());
        EXPECT_EQ(gblOldScreenHeightPx, c.size.height());
    }
    EXPECT_TRUE(boxTexts().isEmpty());
}

TEST_F(ScreenPlacement, AnOverflowingTwipsWidthKeepsTheTwipsAndOldSizes) {
    ASSERT_EQ(gblScreenWidthTwips, 28800);
    turnScreen({200'000'000, 900});
    determineScreenDimensions();
    EXPECT_EQ(boxTexts(),
              QStringList{QStringLiteral(
                  "Error 6 (Overflow) in procedure determineScreenDimensions of Form dock")});
    EXPECT_EQ(gblScreenWidthPx, 200'000'000);
    EXPECT_EQ(gblScreenHeightPx, 900);
    EXPECT_EQ(gblScreenWidthTwips, 28800);
    EXPECT_EQ(gblScreenHeightTwips, 16200);
    EXPECT_EQ(gblOldScreenWidthPx, 1920);
    EXPECT_EQ(gblOldScreenHeightPx, 1080);
}

TEST_F(ScreenPlacement, NamesTheOrientation) {
    const struct {
        QSize size;
        const char* aspect;
    } cases[] = {
        {{1920, 1080}, "landscape"}, {{1080, 1920}, "portrait"}, {{1000, 1000}, "portrait"}};
    for (const auto& c : cases) {
        turnScreen(c.size);
        determineScreenDimensions();
        mainScreen();
        EXPECT_EQ(gblAspectRatio, QLatin1String(c.aspect));
    }
}

TEST_F(ScreenPlacement, PullsTheWindowBackOntoTheScreen) {
    const struct {
        QPoint saved;
        QPoint placed;
    } cases[] = {{{-5, -7}, {10, 0}}, {{1900, 1050}, {1770, 930}}, {{1870, 1030}, {1870, 1030}}};
    for (const auto& c : cases) {
        placeForm(c.saved);
        mainScreen();
        EXPECT_EQ(formPosition(), c.placed);
    }
}

TEST_F(ScreenPlacement, APlanetOnTheSecondMonitorStaysThereAndOneOffBothComesBack) {
    doubles.screenMetrics->monitors = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080)};
    placeForm({2500, 300});
    mainScreen();
    EXPECT_EQ(formPosition(), QPoint(2500, 300));
    EXPECT_EQ(gblAspectRatio, QStringLiteral("landscape")) << "from the primary screen";

    placeForm({4000, 300});
    mainScreen();
    EXPECT_EQ(formPosition(), QPoint(1770, 300));
}

TEST_F(ScreenPlacement, LandscapePlacementWithoutALeftOffsetKeepsTheSavedPosition) {
    gblWidgetLandscape = QStringLiteral("1");
    gblLandscapeHoffset.clear();
    gblLandscapeYoffset = QStringLiteral("40");
    placeForm({200, 300});
    mainScreen();
    EXPECT_EQ(formPosition(), QPoint(200, 300));

    gblLandscapeHoffset = QStringLiteral("2000");
    mainScreen();
    EXPECT_EQ(formPosition(), QPoint(1770, 40)) << "placed, then pulled back";
}

TEST_F(ScreenPlacement, PortraitPlacementWithEmptyOffsetsGoesToTheCorner) {
    turnScreen({1080, 1920});
    determineScreenDimensions();
    gblWidgetPortrait = QStringLiteral("1");
    gblPortraitHoffset.clear();
    gblPortraitYoffset.clear();
    placeForm({500, 600});
    mainScreen();
    EXPECT_EQ(formPosition(), QPoint(0, 0));
}

TEST_F(ScreenPlacement, TheHiddenOrientationStaysInvisibleAfterTurningAway) {
    gblOpacity = QStringLiteral("80");
    gblAspectHidden = QStringLiteral("2");
    planetWidget->setOpacity(0.8);
    const int paintsBefore = planetWidget->Widget().refreshCount();
    mainScreen();
    EXPECT_EQ(planetWidget->opacity(), 0.0);
    EXPECT_GT(planetWidget->Widget().refreshCount(), paintsBefore);
    EXPECT_FALSE(planetWidget->Hidden());
    EXPECT_EQ(fMain->planetForm()->Widgets().Item(QStringLiteral("planet widget")), planetWidget);

    turnScreen({1080, 1920});
    frmTimer().rotationTimer_Timer();
    EXPECT_EQ(gblAspectRatio, QStringLiteral("portrait"));
    EXPECT_EQ(planetWidget->opacity(), 0.0);
}

TEST_F(ScreenPlacement, PortraitHidesOnlyWithItsOwnValue) {
    turnScreen({1080, 1920});
    determineScreenDimensions();
    planetWidget->setOpacity(0.5);
    gblAspectHidden = QStringLiteral("2");
    mainScreen();
    EXPECT_EQ(planetWidget->opacity(), 0.5);
    gblAspectHidden = QStringLiteral("1");
    mainScreen();
    EXPECT_EQ(planetWidget->opacity(), 0.0);
}

TEST_F(ScreenPlacement, WithoutAPlanetWindowTheRulesReportInsteadOfCrashing) {
    fMain->unloadForms();
    mainScreen();
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral(
                              "Error 91 (Object variable or With block variable not set) in "
                              "procedure mainScreen of Module Module1")});
}
