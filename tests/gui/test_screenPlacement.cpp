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

// The rules themselves are the unit tests' (test_displayGeometry.cpp); here,
// that the program measures the real screen with them and moves the real form.
TEST_F(ScreenPlacement, MeasuresTheScreenInPixelsAndTwips) {
    // With 1440 twips to the inch, 120 dpi gives 1440 / 120 = 12 twips per pixel across and 144
    // dpi gives 1440 / 144 = 10 down, so the 1000 × 800 screen measures 12000 × 8000 twips.
    turnScreen({1000, 800});
    doubles.screenMetrics->dpiX = 120;
    doubles.screenMetrics->dpiY = 144;
    determineScreenDimensions();
    EXPECT_EQ(gblTwipsPerPixelX, 12);
    EXPECT_EQ(gblTwipsPerPixelY, 10);
    EXPECT_EQ(gblScreenWidthPx, 1000);
    EXPECT_EQ(gblScreenHeightPx, 800);
    EXPECT_EQ(gblScreenWidthTwips, 12000);
    EXPECT_EQ(gblScreenHeightTwips, 8000);
    EXPECT_EQ(gblOldScreenWidthPx, 1000);
    EXPECT_EQ(gblOldScreenHeightPx, 800);
    EXPECT_TRUE(boxTexts().isEmpty());
}

TEST_F(ScreenPlacement, AnOverflowingTwipsWidthKeepsTheTwipsAndOldSizes) {
    // The fixture starts at 1920 × 1080 with 15 twips per pixel (28800 / 1920), so the new width
    // gives 200,000,000 × 15 = 3,000,000,000 twips, past the range of a 32-bit int.
    ASSERT_EQ(gblScreenWidthTwips, 28800);
    turnScreen({200'000'000, 900});
    determineScreenDimensions();
    EXPECT_EQ(boxTexts(),
              QStringList{QStringLiteral(
                  "Error 6 (Overflow) in procedure determineScreenDimensions of Form dock")});
    // Only the pixel sizes take the new screen; the error leaves the procedure before anything
    // else is stored. The height stays at 16200 twips rather than 900 × 15 = 13500, and the old
    // sizes stay 1920 × 1080.
    EXPECT_EQ(gblScreenWidthPx, 200'000'000);
    EXPECT_EQ(gblScreenHeightPx, 900);
    EXPECT_EQ(gblScreenWidthTwips, 28800);
    EXPECT_EQ(gblScreenHeightTwips, 16200);
    EXPECT_EQ(gblOldScreenWidthPx, 1920);
    EXPECT_EQ(gblOldScreenHeightPx, 1080);
}

TEST_F(ScreenPlacement, TheScreenRulesNameTheOrientationAndMoveThePlanetForm) {
    const struct {
        const char* name;
        QSize screen;
        QList<QRect> monitors; // empty: the screen alone
        const char* landscape; // gblWidgetLandscape; nullptr: left as it is
        const char* portrait;
        QPoint saved;
        QPoint placed;
        const char* aspect;
    } cases[] = {
        {"pulled back onto the screen",
         {1920, 1080},
         {},
         nullptr,
         nullptr,
         {-5, -7},
         {10, 0},
         "landscape"},
        {"on the second monitor",
         {1920, 1080},
         {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080)},
         nullptr,
         nullptr,
         {2500, 300},
         {2500, 300},
         "landscape"},
        {"landscape place, then pulled back",
         {1920, 1080},
         {},
         "1",
         nullptr,
         {200, 300},
         {1770, 40},
         "landscape"},
        {"portrait place with empty offsets",
         {1080, 1920},
         {},
         nullptr,
         "1",
         {500, 600},
         {0, 0},
         "portrait"},
    };
    // The globals set by one case are not reset before the next, so the landscape flag and offsets
    // of the third case are still set during the fourth.
    for (const auto& c : cases) {
        turnScreen(c.screen);
        // With two monitors side by side, the saved (2500, 300) lies on the second one and is left
        // where it is; with none, (-5, -7) is pulled back to (10, 0).
        doubles.screenMetrics->monitors = c.monitors;
        determineScreenDimensions();
        if (c.landscape) {
            // These offsets put the form at x 2000, past the 1920-wide screen, so the pull-back
            // brings it to 1770 while y 40 is kept.
            gblWidgetLandscape = QLatin1String(c.landscape);
            gblLandscapeHoffset = QStringLiteral("2000");
            gblLandscapeYoffset = QStringLiteral("40");
        }
        if (c.portrait) {
            gblWidgetPortrait = QLatin1String(c.portrait);
            // Empty portrait offsets give the origin, (0, 0), not the saved (500, 600).
            gblPortraitHoffset.clear();
            gblPortraitYoffset.clear();
        }
        placeForm(c.saved);
        // The screen rules run only here, after the saved place and any orientation flags are in,
        // and they name the aspect from the screen's shape.
        mainScreen();
        EXPECT_EQ(formPosition(), c.placed) << c.name;
        EXPECT_EQ(gblAspectRatio, QLatin1String(c.aspect)) << c.name;
    }
}

TEST_F(ScreenPlacement, HiddenInOneOrientationTheWidgetShowsAgainWhenItEnds) {
    gblOpacity = QStringLiteral("80");
    gblAspectHidden = QStringLiteral("2"); // hidden in landscape
    planetWidget->setOpacity(0.8);
    useSolidPicture(QStringLiteral("planet"), Qt::red);
    // The alpha of the rendered form at the picture's centre is above zero while the solid red
    // picture is drawn. It is zero once the picture is hidden for the orientation.
    const auto painted = [this] {
        return qAlpha(renderPlanetForm().pixel(planetWidget->PictureCentre().toPoint()));
    };
    ASSERT_GT(painted(), 0);
    // The refresh count must rise, so the orientation hiding has to reach the screen as a repaint
    // and not only as state.
    const int paintsBefore = planetWidget->Widget().refreshCount();
    mainScreen();
    EXPECT_EQ(painted(), 0);
    EXPECT_GT(planetWidget->Widget().refreshCount(), paintsBefore);
    EXPECT_FALSE(planetWidget->Hidden()) << "not hidden as by Hide Widget";
    // The widget also stays in the planet form's collection under its name.
    EXPECT_EQ(fMain->planetForm()->Widgets().Item(QStringLiteral("planet widget")), planetWidget);

    turnScreen({1080, 1920});
    // Turning to portrait and ticking the rotation timer runs the rules again, which show the
    // widget at its 0.8 opacity.
    frmTimer().rotationTimer_Timer();
    EXPECT_EQ(gblAspectRatio, QStringLiteral("portrait"));
    EXPECT_GT(painted(), 0) << "shown again in portrait";
    EXPECT_DOUBLE_EQ(planetWidget->opacity(), 0.8);

    turnScreen({1920, 1080});
    frmTimer().rotationTimer_Timer();
    EXPECT_EQ(painted(), 0) << "hidden again in landscape";
}
