// Closing the planet through the window manager (Alt+F4 under openbox; a
// taskbar's Close sends the window the same request) ends the program as the
// menu's Close Widget does: the place stored, the process gone.
#include "planetRun.h"
#include "sessionTest.h"

#include <gtest/gtest.h>

using namespace e2e;

using WindowCloseE2e = SessionTest;

TEST_F(WindowCloseE2e, AltF4OnThePlanetStoresItsPlaceAndEndsTheProgram) {
    PlanetRun planet(session,
                     {QStringLiteral("firstTimeRun=false"), QStringLiteral("gaugeSize=50"),
                      QStringLiteral("maximiseFormX=40"), QStringLiteral("maximiseFormY=30"),
                      QStringLiteral("showTaskbar=1")});
    ASSERT_TRUE(planet.started());
    ASSERT_TRUE(session.focusWindow(planet.window())) << "the planet never had the focus";
    // openbox closes the client it holds active, which it records on the root
    // window only once it has taken in the focus change.
    ASSERT_TRUE(waitUntil([&] {
        return session.xdotool({QStringLiteral("getactivewindow")}).out.trimmed() ==
               planet.window();
    })) << "openbox never took the planet as its active window";
    session.pressKeys({QStringLiteral("alt+F4")});
    ASSERT_TRUE(planet.process()->waitForFinished(10000))
        << "still running without its window; active: "
        << session.xdotool({QStringLiteral("getactivewindow")}).out.trimmed().toStdString()
        << ", focus: "
        << session.xdotool({QStringLiteral("getwindowfocus")}).out.trimmed().toStdString()
        << ", planet: " << planet.window().toStdString();
    EXPECT_EQ(planet.process()->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(planet.process()->exitCode(), 0);
    EXPECT_EQ(planet.storedValue(QStringLiteral("maximiseFormX")), QStringLiteral(" 40"));
    EXPECT_EQ(planet.storedValue(QStringLiteral("maximiseFormY")), QStringLiteral(" 30"));
}
