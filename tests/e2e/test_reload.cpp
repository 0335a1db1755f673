// F5 on the running planet, on a real X server: the windows the server holds
// before and after, and a reload that brings a hidden planet back.
#include "hiddenPlanet.h"

using namespace e2e;

class ReloadE2e : public SessionTest {
protected:
    // Presses F5 on the focused planet window; true once a new window has
    // taken the old one's place.
    bool pressF5(const PlanetRun& planet) {
        const qint64 pid = planet.process()->processId();
        const QStringList before = windowsOf(session, pid, true);
        session.xdotool({QStringLiteral("key"), QStringLiteral("F5")});
        return waitUntil([&] {
            const QStringList now = windowsOf(session, pid, true);
            return now.size() == 1 && !before.contains(now.front());
        });
    }
};

TEST_F(ReloadE2e, F5TwiceLeavesOnePlanetWindowOnTheServer) {
    PlanetRun planet(session, cornerPlanetSettings());
    ASSERT_TRUE(planet.started());
    const qint64 pid = planet.process()->processId();
    const qsizetype windowsAtStart = windowsOf(session, pid, false).size();

    for (int press = 1; press <= 2; ++press) {
        ASSERT_TRUE(session.click(ON_CORNER_PLANET)); // the key goes to the focused window
        ASSERT_TRUE(pressF5(planet)) << "press " << press;
    }
    EXPECT_TRUE(waitUntil([&] { return windowsOf(session, pid, false).size() == windowsAtStart; }))
        << windowsOf(session, pid, false).join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(windowsOf(session, pid, true).size(), 1);
    EXPECT_TRUE(waitUntil([&] { return planetShows(session, shot("after.png")); }));
    EXPECT_EQ(planet.process()->state(), QProcess::Running);
}

TEST_F(ReloadE2e, AReloadWhileHiddenShowsThePlanetAgain) {
    PlanetRun planet(session, cornerPlanetSettings());
    ASSERT_TRUE(planet.started());
    ASSERT_TRUE(hideThroughTheMenu(session, planet, ON_CORNER_PLANET, shot("hidden.png")));
    ASSERT_TRUE(pressF5(planet));
    EXPECT_TRUE(planetShows(session, shot("shown.png")));
    EXPECT_EQ(planet.process()->state(), QProcess::Running);
}

TEST_F(ReloadE2e, TheWatchesRunAgainAfterAReload) {
    PlanetRun planet(session, cornerPlanetSettings());
    ASSERT_TRUE(planet.started());
    ASSERT_TRUE(session.click(ON_CORNER_PLANET));
    ASSERT_TRUE(pressF5(planet));
    ASSERT_TRUE(hideThroughTheMenu(session, planet, ON_CORNER_PLANET, shot("hidden.png")));
    ASSERT_TRUE(writeSettingByHand(planet.settingsPath(), QStringLiteral("unhide"),
                                   QStringLiteral("true")));
    EXPECT_TRUE(planetShows(session, shot("shown.png"), 8000));
    EXPECT_TRUE(planet.storedValue(QStringLiteral("unhide")).isNull());
}
