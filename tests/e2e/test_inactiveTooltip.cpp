// The planet's tooltip while another window is the active one, as it nearly
// always is for a widget on the desktop.
#include "clickProbe.h"
#include "hiddenPlanet.h"
#include "sessionTest.h"

using namespace e2e;

namespace {
QString fActiveWindow(const XSession& session) {
    return session.xdotool({QStringLiteral("getactivewindow")}).out.trimmed();
}

// A mapped window of the process that the toolkit marks as a tooltip.
bool fTooltipShows(const XSession& session, qint64 pid) {
    for (const QString& window : session.windowsOf(pid, true)) {
        const QString type =
            session
                .run(QStringLiteral("xprop"),
                     {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_WINDOW_TYPE")})
                .out;
        if (type.contains(QStringLiteral("_NET_WM_WINDOW_TYPE_TOOLTIP"))) {
            return true;
        }
    }
    return false;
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
    EXPECT_TRUE(waitUntil([&] { return fTooltipShows(session, pid); }, 10000));
    EXPECT_EQ(fActiveWindow(session), other.window()) << "the planet did not take the focus";
}
