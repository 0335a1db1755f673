// The planet's tooltip while another window is the active one, as it nearly
// always is for a widget on the desktop.
#include "clickProbe.h"
#include "hiddenPlanet.h"
#include "sessionTest.h"

#include <iostream>

using namespace e2e;

namespace {
QString fActiveWindow(const XSession& session) {
    return session.xdotool({QStringLiteral("getactivewindow")}).out.trimmed();
}

// The windows of the process that the toolkit marks as tooltips: the mapped
// ones, or all of them.
QStringList fTooltips(const XSession& session, qint64 pid, bool onlyVisible) {
    QStringList tooltips;
    for (const QString& window : session.windowsOf(pid, onlyVisible)) {
        if (session.isTooltip(window)) {
            tooltips << window;
        }
    }
    return tooltips;
}

bool fTooltipShows(const XSession& session, qint64 pid) {
    return !fTooltips(session, pid, true).isEmpty();
}
} // namespace

using InactiveTooltipE2e = SessionTest;

TEST_F(InactiveTooltipE2e, ResizingHintShowsOverThePlanetWhileAnotherWindowIsActive) {
    PlanetRun planet(session, cornerPlanetSettings());
    ASSERT_TRUE(planet.started());
    ClickProbe other(session, testFile("other.log"),
                     {QStringLiteral("--geometry"), QStringLiteral("300x200+1400+700")});
    ASSERT_FALSE(other.window().isEmpty());
    ASSERT_TRUE(session.clickOn(other.window(), {1550, 800}));
    ASSERT_TRUE(waitUntil([&] { return fActiveWindow(session) == other.window(); }))
        << fActiveWindow(session).toStdString();

    const qint64 pid = planet.process()->processId();
    ASSERT_FALSE(fTooltipShows(session, pid));
    // The toolkit starts its tooltip wait on a move inside the window, so the
    // pointer first waits on the planet until the planet has it, then moves.
    ASSERT_TRUE(session.waitForInputAt(planet.window(), ON_CORNER_PLANET));
    ASSERT_TRUE(session.moveMouse(ON_CORNER_PLANET + QPoint(3, 3)));
    // Under load, a single move now and then brings no tip at all (seen in
    // about one loaded run of the e2e label in eight; its cause is not found).
    // A resting pointer nudged by a pixel asks again, as a hand on the mouse
    // does; a planet that never shows its tip while another window is active
    // still fails, and says whether a tip window was made and taken down.
    int nudges = 0;
    const bool shows = waitUntil(
        [&] {
            if (waitUntil([&] { return fTooltipShows(session, pid); }, 2000)) {
                return true;
            }
            std::cerr << "no tip after a move; tooltip windows, hidden ones too: "
                      << fTooltips(session, pid, false).join(QLatin1Char(' ')).toStdString()
                      << '\n';
            ++nudges;
            session.moveMouse(ON_CORNER_PLANET + QPoint(3 + nudges % 2, 3));
            return false;
        },
        10000);
    EXPECT_TRUE(shows) << "no tip after " << nudges << " nudges";
    EXPECT_EQ(fActiveWindow(session), other.window()) << "the planet did not take the focus";
}
