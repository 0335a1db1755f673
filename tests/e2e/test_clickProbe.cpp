// The click probe on a real X server: it records the presses that reach it and
// reports the screen the metrics service measures.
#include "clickProbe.h"
#include "sessionTest.h"

#include <gtest/gtest.h>

using e2e::ClickProbe;
using ClickProbeE2e = e2e::SessionTest;

TEST_F(ClickProbeE2e, RecordsEachPressWithItsScreenPositionAndButton) {
    ClickProbe probe(session, testFile("presses"),
                     {QStringLiteral("--geometry"), QStringLiteral("320x240+500+400")});
    ASSERT_FALSE(probe.window().isEmpty());
    ASSERT_TRUE(session.clickOn(probe.window(), {510, 420}, 1));
    ASSERT_TRUE(session.click({810, 630}, 3));
    ASSERT_TRUE(session.click({300, 300}, 1)); // outside the probe
    const QStringList inside{QStringLiteral("510 420 1"), QStringLiteral("810 630 3")};
    EXPECT_EQ(probe.presses(2), inside);
    // The press outside, had it reached the probe, would come after these.
    EXPECT_TRUE(e2e::holdsFor([&] { return probe.presses(0, 0) == inside; }, 1000))
        << probe.presses(0, 0).join(QLatin1Char('|')).toStdString();
}

TEST_F(ClickProbeE2e, ScreenMetricsServiceMeasuresTheSessionScreen) {
    ClickProbe probe(session, testFile("presses"), {});
    EXPECT_EQ(probe.outputLine(QStringLiteral("metrics")),
              QStringLiteral("metrics 1920 1080 96 96"));
}
