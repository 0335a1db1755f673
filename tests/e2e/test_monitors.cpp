// A desktop of two monitors side by side (two RandR monitors on the one wide
// screen of the test server): a planet placed on the second one stays there,
// one placed beside both comes back onto the primary.
#include "planetRun.h"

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
} // namespace

class MonitorsE2e : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(session.isReady()) << session.error().toStdString(); }
    XSession session;
};

TEST_F(MonitorsE2e, APlanetOnTheSecondMonitorStaysAndOneBesideBothComesToThePrimary) {
    ASSERT_TRUE(splitIntoTwoMonitors(session));
    const struct {
        int savedX;
        int placedX;
    } cases[] = {
        {1200, 1200}, // on the right-hand monitor, well inside its margins
        {1900, 810},  // past the right-hand monitor's 50 px margin: 960 - 150 on the primary
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.savedX);
        PlanetRun planet(session,
                         {QStringLiteral("firstTimeRun=false"),
                          QStringLiteral("maximiseFormX=%1").arg(c.savedX),
                          QStringLiteral("maximiseFormY=100"), QStringLiteral("gaugeSize=25")});
        ASSERT_TRUE(planet.started());
        QPoint at;
        EXPECT_TRUE(waitUntil([&] {
            at = planet.windowPosition();
            return at == QPoint(c.placedX, 100);
        })) << at.x()
            << "," << at.y();
        planet.process()->kill();
        planet.process()->waitForFinished(5000);
    }
}
