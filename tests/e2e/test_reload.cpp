// F5 on the running planet, on a real X server: the windows the server holds
// before and after, and a reload that brings a hidden planet back.
#include "clickProbe.h"
#include "hiddenPlanet.h"
#include "sessionTest.h"

#include <QDeadlineTimer>

using namespace e2e;

class ReloadE2e : public SessionTest {
protected:
    // Presses F5 once a planet window has the focus; true once a new window
    // has taken the old one's place.
    bool pressF5(const PlanetRun& planet) {
        const qint64 pid = planet.process()->processId();
        const QStringList before = session.windowsOf(pid, true);
        if (!session.waitForFocus(pid)) {
            return false;
        }
        session.xdotool({QStringLiteral("key"), QStringLiteral("F5")});
        return waitUntil([&] {
            const QStringList now = session.windowsOf(pid, true);
            return now.size() == 1 && !before.contains(now.front());
        });
    }
    // The planet's one window on the screen, once there is just one: a search
    // of a loaded server can come back empty or catch the old window going.
    QString theShownWindow(qint64 pid) const {
        QString shown;
        waitUntil([&] {
            const QStringList now = session.windowsOf(pid, true);
            shown = now.size() == 1 ? now.front() : QString();
            return !shown.isEmpty();
        });
        return shown;
    }
    // A process that ended after a reload would end some time later: it
    // must stay up for a while, not be seen up once.
    static bool keepsRunning(const PlanetRun& planet) {
        return holdsFor([&] { return planet.process()->state() == QProcess::Running; }, 1000);
    }
};

TEST_F(ReloadE2e, F5TwiceLeavesOnePlanetWindowOnTheServer) {
    PlanetRun planet(session, cornerPlanetSettings());
    ASSERT_TRUE(planet.started());
    const qint64 pid = planet.process()->processId();
    const qsizetype windowsAtStart = session.windowsOf(pid, false).size();

    for (int press = 1; press <= 2; ++press) {
        const QString shown = theShownWindow(pid);
        ASSERT_FALSE(shown.isEmpty()) << "press " << press;
        // The key goes to the focused window.
        ASSERT_TRUE(session.clickOn(shown, ON_CORNER_PLANET)) << "press " << press;
        ASSERT_TRUE(pressF5(planet)) << "press " << press;
    }
    const auto windowsAsAtStart = [&] {
        return session.windowsOf(pid, false).size() == windowsAtStart &&
               session.windowsOf(pid, true).size() == 1;
    };
    // Old windows go when the server gets to them; then no stray one may come back.
    EXPECT_TRUE(holdsForWithin(windowsAsAtStart, 1000, 5000))
        << session.windowsOf(pid, false).join(QLatin1Char(' ')).toStdString()
        << " shown: " << session.windowsOf(pid, true).join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(planetShows(session, testFile("after.png")));
    EXPECT_TRUE(keepsRunning(planet));
}

TEST_F(ReloadE2e, AReloadWhileHiddenShowsThePlanetAgain) {
    PlanetRun planet(session, cornerPlanetSettings());
    ASSERT_TRUE(planet.started());
    ASSERT_TRUE(hideThroughTheMenu(session, planet, ON_CORNER_PLANET, testFile("hidden.png")));
    ASSERT_TRUE(pressF5(planet));
    EXPECT_TRUE(planetShows(session, testFile("shown.png")));
    EXPECT_TRUE(keepsRunning(planet));
}

TEST_F(ReloadE2e, TheWatchesRunAgainAfterAReload) {
    PlanetRun planet(session, cornerPlanetSettings());
    ASSERT_TRUE(planet.started());
    ASSERT_TRUE(session.clickOn(planet.window(), ON_CORNER_PLANET));
    ASSERT_TRUE(pressF5(planet));
    ASSERT_TRUE(hideThroughTheMenu(session, planet, ON_CORNER_PLANET, testFile("hidden.png")));
    ASSERT_TRUE(writeSettingByHand(planet.settingsPath(), QStringLiteral("unhide"),
                                   QStringLiteral("true")));
    EXPECT_TRUE(planetShows(session, testFile("shown.png"), 8000));
    EXPECT_TRUE(holdsForWithin(
        [&] { return planet.storedValue(QStringLiteral("unhide")).isNull(); }, 1000, 5000))
        << "the request stayed or came back: "
        << planet.storedValue(QStringLiteral("unhide")).toStdString();
}

// Every wait of these tests searches the server's windows, often while a
// reload takes the old ones away. A search that met a window as it vanished
// must be asked again, not read as "no such window".
TEST_F(ReloadE2e, WindowSearchesWhileReloadsTakeWindowsAwayStillFindAWindowThatStays) {
    ClickProbe probe(session, testFile("presses"),
                     {QStringLiteral("--geometry"), QStringLiteral("200x150+900+600")});
    ASSERT_FALSE(probe.window().isEmpty());
    PlanetRun planet(session, cornerPlanetSettings());
    ASSERT_TRUE(planet.started());
    const qint64 pid = planet.process()->processId();

    int searches = 0;
    QStringList misses;
    for (int press = 1; press <= 6; ++press) {
        const QString shown = theShownWindow(pid);
        ASSERT_FALSE(shown.isEmpty()) << "press " << press;
        ASSERT_TRUE(session.clickOn(shown, ON_CORNER_PLANET)) << "press " << press;
        ASSERT_TRUE(session.waitForFocus(pid)) << "press " << press;
        session.xdotool({QStringLiteral("key"), QStringLiteral("F5")});
        // The old windows go within this time after the key.
        const QDeadlineTimer reloading(1500);
        while (!reloading.hasExpired()) {
            ++searches;
            if (!session.windowsOf(probe.processId()).contains(probe.window())) {
                misses << QStringLiteral("press %1, search %2").arg(press).arg(searches);
            }
        }
    }
    EXPECT_TRUE(misses.isEmpty()) << "of " << searches << " searches, the probe was missed at: "
                                  << misses.join(QStringLiteral("; ")).toStdString();
}
