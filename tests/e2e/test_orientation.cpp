// A planet the user hides in landscape, on a screen that turns: the test
// server's one monitor is replaced by a portrait one and given back, as a
// tablet turned and turned back. The widget shows exactly while the screen
// is not in the orientation it is hidden in.
#include "hiddenPlanet.h"
#include "sessionTest.h"

#include <gtest/gtest.h>

using namespace e2e;

namespace {
// The screen's monitor as a portrait one (1000 x 1080) or back as it was.
bool turnToPortrait(const XSession& session) {
    return session
               .run(QStringLiteral("xrandr"),
                    {QStringLiteral("--setmonitor"), QStringLiteral("*PORTRAIT"),
                     QStringLiteral("1000/265x1080/286+0+0"), QStringLiteral("screen")})
               .exitCode == 0;
}
bool turnBackToLandscape(const XSession& session) {
    return session
               .run(QStringLiteral("xrandr"),
                    {QStringLiteral("--delmonitor"), QStringLiteral("PORTRAIT")})
               .exitCode == 0;
}
} // namespace

using OrientationE2e = SessionTest;

TEST_F(OrientationE2e, HiddenInLandscapeTheWidgetShowsInPortraitAndHidesAgain) {
    PlanetRun planet(session, cornerPlanetSettings() << QStringLiteral("aspectHidden=2"));
    ASSERT_TRUE(planet.started());
    ASSERT_TRUE(planetGone(session, testFile("landscape.png")));

    ASSERT_TRUE(turnToPortrait(session));
    // The rotation watch looks every 2.5 s.
    EXPECT_TRUE(planetShows(session, testFile("portrait.png"))) << "still hidden in portrait";

    ASSERT_TRUE(turnBackToLandscape(session));
    EXPECT_TRUE(planetGone(session, testFile("landscape-again.png")));
    EXPECT_EQ(planet.process()->state(), QProcess::Running);
}
