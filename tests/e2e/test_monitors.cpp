// A desktop of two monitors side by side (two RandR monitors on the one wide
// screen of the test server): a planet placed on the second one stays there,
// one past its edges comes back by the screen rule on that monitor; what the
// planet opens opens on its monitor; the preferences window comes back too.
#include "planetRun.h"
#include "prefsWindowPlaces.h"
#include "screenWait.h"
#include "sessionTest.h"

#include <gtest/gtest.h>

using namespace e2e;

namespace {
// The 1920 x 1080 screen as two 960 x 1080 monitors, the left one primary.
bool splitIntoTwoMonitors(const XSession& session) {
    const CommandResult left =
        session.run(QStringLiteral("xrandr"),
                    {QStringLiteral("--setmonitor"), QStringLiteral("*LEFT"),
                     QStringLiteral("960/254x1080/286+0+0"), QStringLiteral("screen")});
    const CommandResult right =
        session.run(QStringLiteral("xrandr"),
                    {QStringLiteral("--setmonitor"), QStringLiteral("RIGHT"),
                     QStringLiteral("960/254x1080/286+960+0"), QStringLiteral("none")});
    const QString listed =
        session.run(QStringLiteral("xrandr"), {QStringLiteral("--listmonitors")}).out;
    return left.exitCode == 0 && right.exitCode == 0 &&
           listed.startsWith(QStringLiteral("Monitors: 2"));
}

// The 1920 x 1080 screen as four 960 x 540 monitors, the top-left one primary.
struct Quarter {
    const char* name;
    QRect place;
};
constexpr Quarter QUARTERS[] = {{"*TOPLEFT", {0, 0, 960, 540}},
                                {"TOPRIGHT", {960, 0, 960, 540}},
                                {"BOTTOMLEFT", {0, 540, 960, 540}},
                                {"BOTTOMRIGHT", {960, 540, 960, 540}}};

bool splitIntoFourMonitors(const XSession& session) {
    for (const Quarter& q : QUARTERS) {
        const QRect& r = q.place;
        const QString geometry = QStringLiteral("%1/254x%2/143+%3+%4")
                                     .arg(r.width())
                                     .arg(r.height())
                                     .arg(r.x())
                                     .arg(r.y());
        if (session
                .run(QStringLiteral("xrandr"),
                     {QStringLiteral("--setmonitor"), QLatin1String(q.name), geometry,
                      QLatin1String(&q == QUARTERS ? "screen" : "none")})
                .exitCode != 0) {
            return false;
        }
    }
    return session.run(QStringLiteral("xrandr"), {QStringLiteral("--listmonitors")})
        .out.startsWith(QStringLiteral("Monitors: 4"));
}

// The bottom-right monitor goes; the screen keeps its size.
bool removeBottomRight(const XSession& session) {
    return session
               .run(QStringLiteral("xrandr"),
                    {QStringLiteral("--delmonitor"), QLatin1String(QUARTERS[3].name)})
               .exitCode == 0;
}

// Lies wholly on one of the three monitors left.
bool fOnOneLeft(const QRect& r) {
    return !r.isEmpty() && std::any_of(QUARTERS, QUARTERS + 3,
                                       [&](const Quarter& q) { return q.place.contains(r); });
}

QStringList planetAt(int x, int y, const QStringList& more = {}) {
    return QStringList{QStringLiteral("maximiseFormX=%1").arg(x),
                       QStringLiteral("maximiseFormY=%1").arg(y), QStringLiteral("gaugeSize=50")} +
           more;
}

QStringList visibleWindows(const XSession& session, const QStringList& search) {
    return session.search(QStringList{QStringLiteral("--onlyvisible")} + search);
}

// A shown window of that name other than the planet's own; empty when none
// appeared within the deadline.
QString otherWindowNamed(const XSession& session, const QString& name, const QString& planet) {
    QString found;
    waitUntil(
        [&] {
            for (const QString& id : visibleWindows(session, {QStringLiteral("--name"), name})) {
                if (id != planet) {
                    found = id;
                }
            }
            return !found.isEmpty();
        },
        10000);
    return found;
}

} // namespace

using MonitorsE2e = SessionTest;

TEST_F(MonitorsE2e, APlanetOnTheSecondMonitorStaysAndOnePastItsEdgeComesBackOnIt) {
    ASSERT_TRUE(splitIntoTwoMonitors(session));
    const struct {
        QPoint saved;
        QPoint placed;
    } cases[] = {
        {{1200, 100}, {1200, 100}}, // on the right-hand monitor, well inside its margins
        {{1900, 100}, {1770, 100}}, // past its 50 px margin: its width - 150
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved.x());
        PlanetRun planet(session, {QStringLiteral("firstTimeRun=false"),
                                   QStringLiteral("maximiseFormX=%1").arg(c.saved.x()),
                                   QStringLiteral("maximiseFormY=%1").arg(c.saved.y()),
                                   QStringLiteral("gaugeSize=25")});
        ASSERT_TRUE(planet.started());
        QPoint at;
        EXPECT_TRUE(waitUntil([&] {
            at = planet.windowPosition();
            return at == c.placed;
        })) << at.x()
            << "," << at.y();
        planet.process()->kill();
        planet.process()->waitForFinished(5000);
    }
}

// The planet on the right-hand monitor (960..1920): the about panel (350 x 675)
// and the help picture (681 x 520) centre on that monitor, not across the seam.
TEST_F(MonitorsE2e, AboutAndHelpOpenCentredOnThePlanetsMonitor) {
    ASSERT_TRUE(splitIntoTwoMonitors(session));
    PlanetRun planet(session,
                     QStringList{QStringLiteral("firstTimeRun=false")} + planetAt(1200, 100));
    ASSERT_TRUE(planet.started());
    // The help window's frame is centred; its inner area lies below the title.
    const struct {
        int downPresses; // from the top of the menu
        const char* name;
        QPoint centredAt;
    } cases[] = {
        {1, "planet Widget", {960 + 480 - 175, 540 - 337}},
        {4, "planet One-Page Help", {960 + 480 - 340, 540 - 260}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(session.chooseFromMenu(planet.process()->processId(), {1350, 250},
                                           QStringList(c.downPresses, QStringLiteral("Down"))
                                               << QStringLiteral("Return")));
        const QString window = otherWindowNamed(session, QLatin1String(c.name), planet.window());
        ASSERT_FALSE(window.isEmpty());
        QPoint at;
        EXPECT_TRUE(waitUntil(
            [&] {
                at = session.innerOrigin(window);
                const QPoint off = at - c.centredAt;
                return off.x() >= 0 && off.x() <= 4 && off.y() >= 0 && off.y() <= 30;
            },
            SCREEN_DEADLINE_MS))
            << at.x() << "," << at.y();
        // A click takes it away again, out of the way of the next right-click.
        // The about panel is mapped before it paints and takes no input until
        // its fade-in has drawn something: a click before that passes through.
        ASSERT_TRUE(session.clickOn(window, at + QPoint(100, 100)));
        EXPECT_TRUE(waitUntil(
            [&] {
                return !visibleWindows(session, {QStringLiteral("--name"), QLatin1String(c.name)})
                            .contains(window);
            },
            SCREEN_DEADLINE_MS));
    }
}

// The preferences window's stored place, in twips: on the right-hand monitor
// it stays; beyond the desktop's right edge it comes back on screen (the
// program puts it at 960 - 150, which openbox then moves wholly onto one monitor).
TEST_F(MonitorsE2e, APreferencesWindowStoredOffTheMonitorsComesBack) {
    ASSERT_TRUE(splitIntoTwoMonitors(session));
    const struct {
        int storedX;
        int lowestX;
        int highestX;
    } cases[] = {{1200, 1200, 1210}, {1950, 0, 1920 - 606}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storedX);
        PlanetRun planet(session, planetAt(100, 100,
                                           {QStringLiteral("firstTimeRun=true"),
                                            QStringLiteral("formXPos=%1").arg(c.storedX * 15),
                                            QStringLiteral("formYPos=1500")}));
        ASSERT_TRUE(planet.started());
        const QString prefs = session.waitForWindowNamed(PREFS_TITLE, 15000);
        ASSERT_FALSE(prefs.isEmpty());
        int x = 0;
        // The window manager's frame lies a few pixels outside the inner area.
        EXPECT_TRUE(waitUntil([&] {
            x = session.innerOrigin(prefs).x();
            return x >= c.lowestX && x <= c.highestX;
        })) << x;
        planet.process()->kill();
        planet.process()->waitForFinished(5000);
    }
}

// The preferences window moved across the point where the four monitors meet,
// every part of it on one of them: when the bottom-right one goes, part of it
// is where no monitor shows it, and it comes wholly onto one of those left (the
// window manager leaves it, its corner being on a monitor); so it opens again
// after Close.
TEST_F(MonitorsE2e, APreferencesWindowOnAMonitorThatGoesComesWhollyOntoOneThatStays) {
    ASSERT_TRUE(splitIntoFourMonitors(session));
    PlanetRun planet(session, planetAt(100, 700,
                                       {QStringLiteral("firstTimeRun=true"),
                                        QStringLiteral("formXPos=%1").arg(100 * 15),
                                        QStringLiteral("formYPos=%1").arg(100 * 15)}));
    ASSERT_TRUE(planet.started());
    // The window manager maps it wholly on one monitor, and the program places
    // it where it was stored; once it stays put, the user moves it across the
    // point where the four meet.
    QString prefs = session.waitForSettledWindowNamed(PREFS_TITLE, 1000);
    ASSERT_FALSE(prefs.isEmpty());
    QRect outer;
    const auto fOuterOnOneLeft = [&] {
        outer = session.outerRect(prefs);
        return fOnOneLeft(outer);
    };
    ASSERT_EQ(session
                  .xdotool({QStringLiteral("windowmove"), prefs, QStringLiteral("700"),
                            QStringLiteral("400")})
                  .exitCode,
              0);
    ASSERT_TRUE(waitUntil([&] {
        outer = session.outerRect(prefs);
        return outer.contains(QRect(900, 480, 120, 120));
    })) << outer.x()
        << "," << outer.y() << " " << outer.width() << "x" << outer.height();

    ASSERT_TRUE(removeBottomRight(session));
    EXPECT_TRUE(holdsForWithin(fOuterOnOneLeft, 1000, 10000))
        << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();

    ASSERT_TRUE(session.focusWindow(prefs));
    session.pressKeys({QStringLiteral("Escape")});
    ASSERT_TRUE(waitUntil([&] {
        return visibleWindows(session, {QStringLiteral("--name"), PREFS_TITLE}).isEmpty();
    }));
    // Widget Preferences, the third entry of the planet's menu; the planet is
    // on the bottom-left monitor, out of the window's way. The window manager
    // hands the focus on when the window goes, not always to the planet, and
    // the menu's keys go where the focus is.
    ASSERT_TRUE(session.focusWindow(planet.window()));
    ASSERT_TRUE(session.chooseFromMenu(
        planet.process()->processId(), {250, 850},
        {QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")}));
    prefs = session.waitForFramedWindowNamed(PREFS_TITLE);
    ASSERT_FALSE(prefs.isEmpty());
    EXPECT_TRUE(holdsForWithin(fOuterOnOneLeft, 1000, 10000))
        << "reopened: " << outer.x() << "," << outer.y() << " " << outer.width() << "x"
        << outer.height();
}
