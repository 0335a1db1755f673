// "planet unhide" started while another planet runs hidden: real processes,
// the real settings file they share.
#include "hiddenPlanet.h"
#include "sessionTest.h"

#include <QFile>

using namespace e2e;

using SecondInstanceE2e = SessionTest;

TEST_F(SecondInstanceE2e, AnUnhideStartShowsTheRunningWidgetWithinOneSettingsTick) {
    PlanetRun planet(session, cornerPlanetSettings());
    ASSERT_TRUE(planet.started());
    // Its first paint may still be on its way when the window is found.
    ASSERT_TRUE(waitUntil([&] { return planetShows(session, testFile("before.png")); }));
    ASSERT_TRUE(hideThroughTheMenu(session, planet, ON_CORNER_PLANET, testFile("hidden.png")));

    // Off the screen: the second start pulls its own window back, and leaves
    // the stored place as it found it all the same.
    ASSERT_TRUE(writeSettingByHand(planet.settingsPath(), QStringLiteral("maximiseFormX"),
                                   QStringLiteral("-5")));
    ASSERT_TRUE(writeSettingByHand(planet.settingsPath(), QStringLiteral("maximiseFormY"),
                                   QStringLiteral("-7")));
    QProcess* second = session.startPlanet(planet.configDir(), {QStringLiteral("unhide")});
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(second->waitForFinished(15000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(planet.storedValue(QStringLiteral("maximiseFormX")), QStringLiteral("-5"));
    EXPECT_EQ(planet.storedValue(QStringLiteral("maximiseFormY")), QStringLiteral("-7"));

    // One settings tick is 6 s; allow for the moment the request landed in it.
    EXPECT_TRUE(planetShows(session, testFile("shown.png"), 8000));
    EXPECT_TRUE(
        waitUntil([&] { return planet.storedValue(QStringLiteral("unhide")).isNull(); }, 2000));
    EXPECT_EQ(planet.process()->state(), QProcess::Running);
}

TEST_F(SecondInstanceE2e, AnUnhideStartWithoutARunningWidgetLeavesTheRequestAndEnds) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    QProcess* alone = session.startPlanet(config.path(), {QStringLiteral("unhide")});
    ASSERT_NE(alone, nullptr);
    ASSERT_TRUE(alone->waitForFinished(15000));
    EXPECT_EQ(alone->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(alone->exitCode(), 0);
    QFile file(config.filePath(QStringLiteral("planet/settings.ini")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("unhide=true"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("maximiseForm"))) << text.toStdString();
}
