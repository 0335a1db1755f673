// The planet window as a user meets it on a real X server: dragging and where
// the drop is stored, locking, ignoring the mouse, Ctrl + wheel resizing,
// clicks through the transparent parts, and the window level.
#include "clickProbe.h"
#include "planetRun.h"
#include "screenWait.h"
#include "sessionTest.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace e2e;

namespace {
const QPoint BACKGROUND(1900, 1070);

// A planet at the top-left corner of the screen at the given size in percent.
QStringList cornerPlanet(int gaugeSize, const QStringList& more = {}) {
    return QStringList{QStringLiteral("firstTimeRun=false"), QStringLiteral("maximiseFormX=0"),
                       QStringLiteral("maximiseFormY=0"),
                       QStringLiteral("gaugeSize=%1").arg(gaugeSize)} +
           more;
}

// Both stored coordinates as the program writes them (one after the other).
bool waitForPosition(const PlanetRun& planet, const QString& x, const QString& y) {
    return waitUntil([&] {
        return planet.storedValue(QStringLiteral("maximiseFormX")) == x &&
               planet.storedValue(QStringLiteral("maximiseFormY")) == y;
    });
}

// The painted planet's width on screen once its repaint is over and the width
// is one accepted takes; 0 when that never happened.
int planetWidth(const XSession& session, const QTemporaryDir& dir, const QString& name,
                const std::function<bool(int)>& accepted) {
    const auto width = [](const QImage& shot) { return fChangedArea(shot, BACKGROUND).width(); };
    const QImage settled = settledScreen(session, dir.filePath(name), [&](const QImage& shot) {
        return width(shot) > 0 && accepted(width(shot));
    });
    return settled.isNull() ? 0 : width(settled);
}

bool nearly(int width, int wanted) {
    return std::abs(width - wanted) <= 3;
}
} // namespace

using PlanetWindowE2e = SessionTest;

TEST_F(PlanetWindowE2e, ADragMovesTheWindowAndStoresWhereItWasDropped) {
    PlanetRun planet(session, cornerPlanet(50));
    ASSERT_TRUE(planet.started());
    ASSERT_TRUE(session.waitForInputAt(planet.window(), {150, 150}));
    ASSERT_TRUE(session.drag({150, 150}, {450, 350}));
    EXPECT_TRUE(waitForPosition(planet, QStringLiteral(" 300"), QStringLiteral(" 200")));
    EXPECT_TRUE(
        holdsForWithin([&] { return planet.windowPosition() == QPoint(300, 200); }, 1000, 5000))
        << "the window is at " << planet.windowPosition().x() << ',' << planet.windowPosition().y();
}

// The start pulls a place left of the screen back to x = 10: a click there
// keeps the stored place, and a drag after it stores where the window went.
TEST_F(PlanetWindowE2e, AClickWithoutMotionKeepsTheStoredPlaceAndADropStoresTheRealOne) {
    PlanetRun planet(session,
                     {QStringLiteral("firstTimeRun=false"), QStringLiteral("maximiseFormX=-50"),
                      QStringLiteral("maximiseFormY=0"), QStringLiteral("gaugeSize=50")});
    ASSERT_TRUE(planet.started());
    ASSERT_TRUE(waitUntil([&] { return planet.windowPosition() == QPoint(10, 0); }));
    ASSERT_TRUE(session.clickOn(planet.window(), {160, 150}));
    EXPECT_TRUE(holdsFor(
        [&] {
            return planet.storedValue(QStringLiteral("maximiseFormX")) == QStringLiteral("-50");
        },
        1000))
        << "the click stored the place the start gave it";
    ASSERT_TRUE(session.drag({160, 150}, {460, 350}));
    EXPECT_TRUE(waitForPosition(planet, QStringLiteral(" 310"), QStringLiteral(" 200")));
    EXPECT_EQ(planet.windowPosition(), QPoint(310, 200));
}

TEST_F(PlanetWindowE2e, ALockedWidgetNeitherMovesNorStoresAPosition) {
    PlanetRun planet(session, {QStringLiteral("firstTimeRun=false"), QStringLiteral("gaugeSize=50"),
                               QStringLiteral("preventDragging=1")});
    ASSERT_TRUE(planet.started());
    ASSERT_TRUE(session.waitForInputAt(planet.window(), {150, 150}));
    ASSERT_TRUE(session.drag({150, 150}, {450, 350}));
    EXPECT_TRUE(holdsFor(
        [&] {
            return planet.windowPosition() == QPoint(0, 0) &&
                   planet.storedValue(QStringLiteral("maximiseFormX")).isNull();
        },
        1000))
        << "the locked widget moved or stored a position";
}

TEST_F(PlanetWindowE2e, IgnoringTheMouseKeepsTheWindowButTheReleaseStoresItsPlace) {
    PlanetRun planet(session, cornerPlanet(50, {QStringLiteral("ignoreMouse=1")}));
    ASSERT_TRUE(planet.started());
    ASSERT_TRUE(session.waitForInputAt(planet.window(), {150, 150}));
    ASSERT_TRUE(session.drag({150, 150}, {450, 350}));
    // The file held "0" before: the blank shows the program wrote it.
    EXPECT_TRUE(waitForPosition(planet, QStringLiteral(" 0"), QStringLiteral(" 0")));
    EXPECT_TRUE(holdsFor([&] { return planet.windowPosition() == QPoint(0, 0); }, 1000))
        << "the window moved";
}

TEST_F(PlanetWindowE2e, CtrlWheelGrowsAndShrinksThePlanetAndCtrlShiftWheelDoesNothing) {
    PlanetRun planet(session, cornerPlanet(25));
    ASSERT_TRUE(planet.started());
    const QPoint centre(75, 80);
    const int start =
        planetWidth(session, dir, QStringLiteral("start.png"), [](int) { return true; });
    // The picture's 570-unit box at zoom 0.25, less its transparent margin.
    ASSERT_GT(start, 100);
    ASSERT_LE(start, 143);

    // The stored direction "1" (down): turning the wheel towards the user grows it.
    ASSERT_TRUE(session.wheel(centre, -2, {QStringLiteral("ctrl")}));
    const int grown = planetWidth(session, dir, QStringLiteral("grown.png"),
                                  [&](int width) { return width > start + 40; });
    EXPECT_GT(grown, start + 40);

    ASSERT_TRUE(session.wheel(centre, 2, {QStringLiteral("ctrl")}));
    const int back = planetWidth(session, dir, QStringLiteral("back.png"),
                                 [&](int width) { return nearly(width, start); });
    EXPECT_NEAR(back, start, 3);

    // Turns that must not grow it, then one that shrinks it: events arrive in
    // order, so a planet smaller than before shows all of them were handled,
    // and had the first two grown it, it would not have got smaller.
    ASSERT_TRUE(session.wheel(centre, -2, {QStringLiteral("ctrl"), QStringLiteral("shift")}));
    ASSERT_TRUE(session.wheel(centre, -2));
    ASSERT_TRUE(session.wheel(centre, 2, {QStringLiteral("ctrl")}));
    const int shrunk = planetWidth(session, dir, QStringLiteral("shrunk.png"),
                                   [&](int width) { return width < back - 20; });
    EXPECT_TRUE(shrunk > 0 && shrunk < back - 20) << shrunk << " from " << back;
}

TEST_F(PlanetWindowE2e, AClickBesideThePlanetReachesTheWindowBelow) {
    for (const bool compositor : {false, true}) {
        SCOPED_TRACE(compositor ? "with a compositor" : "without a compositor");
        XSession own(compositor);
        ASSERT_TRUE(own.isReady()) << own.error().toStdString();
        ClickProbe below(own, dir.filePath(QStringLiteral("below%1.log").arg(compositor)),
                         {QStringLiteral("--geometry"), QStringLiteral("1200x1200+0+0")});
        ASSERT_FALSE(below.window().isEmpty());
        PlanetRun planet(own, cornerPlanet(25, {QStringLiteral("windowLevel=2")}));
        ASSERT_TRUE(planet.started());
        // On the planet: the planet takes it. Beside it, inside its 1200 x 1200
        // window: the probe below gets it, once the planet has painted and so
        // given its window the shape of the picture.
        ASSERT_TRUE(own.clickOn(planet.window(), {75, 80}));
        ASSERT_TRUE(own.clickOn(below.window(), {600, 600}));
        const QStringList presses = below.presses(1);
        ASSERT_EQ(presses.size(), 1) << presses.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(presses[0].startsWith(QStringLiteral("600 600"))) << presses[0].toStdString();
    }
}

TEST_F(PlanetWindowE2e, WindowLevelAndTaskbarShowAsWindowStates) {
    const QString above = QStringLiteral("_NET_WM_STATE_ABOVE");
    const QString below = QStringLiteral("_NET_WM_STATE_BELOW");
    const QString skipPager = QStringLiteral("_NET_WM_STATE_SKIP_PAGER");
    const QString skipTaskbar = QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR");
    const struct {
        QString level;
        QString showTaskbar;
        QStringList states; // sorted
    } cases[] = {
        {"2", "0", {above, skipPager, skipTaskbar}},
        {"0", "1", {below}},
        {"1", "1", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level.toStdString());
        PlanetRun planet(session,
                         cornerPlanet(25, {QStringLiteral("windowLevel=") + c.level,
                                           QStringLiteral("showTaskbar=") + c.showTaskbar}));
        ASSERT_TRUE(planet.started());
        // Held for a while: the set a window shows before its manager acts is
        // empty too, and a state that came late would still be wrong.
        EXPECT_EQ(waitForLevelStates(session, planet.window(), c.states, 1000), c.states);
        ASSERT_TRUE(planet.end());
    }
}

namespace {
bool fIsMapped(const XSession& session, const QString& window) {
    return session.run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window})
        .out.contains(QStringLiteral("Map State: IsViewable"));
}

bool showDesktop(const XSession& session, bool on) {
    return session
               .run(QStringLiteral("wmctrl"),
                    {QStringLiteral("-k"), on ? QStringLiteral("on") : QStringLiteral("off")})
               .exitCode == 0;
}
} // namespace

// Below all windows the planet is a part of the desktop: Show Desktop
// (_NET_SHOWING_DESKTOP) takes the windows away and leaves it shown where it
// is, taking the pointer as before, and an ordinary window over it still
// covers it.
TEST_F(PlanetWindowE2e, BelowAllWindowsThePlanetStaysThroughShowDesktopAndWindowsCoverIt) {
    PlanetRun planet(session, cornerPlanet(25, {QStringLiteral("windowLevel=0")}));
    ASSERT_TRUE(planet.started());
    const QImage alone = settledScreen(session, testFile("alone.png"), [](const QImage& shot) {
        return !fChangedArea(shot, BACKGROUND).isEmpty();
    });
    ASSERT_FALSE(alone.isNull());
    const QPoint centre = fChangedArea(alone, BACKGROUND).center();
    const QRgb planetPixel = alone.pixel(centre) & 0xffffff;
    const QRgb green = qRgb(0, 255, 0) & 0xffffff;
    const auto shows = [&](const char* name, QRgb colour) {
        QRgb seen = 0;
        const bool met = waitForScreen(session, testFile(name), [&](const QImage& shot) {
            seen = shot.pixel(centre) & 0xffffff;
            return seen == colour;
        });
        return met ? testing::AssertionSuccess()
                   : testing::AssertionFailure() << name << ": " << std::hex << seen;
    };

    ClickProbe window(session, testFile("window.log"),
                      {QStringLiteral("--geometry"), QStringLiteral("800x800+0+0"),
                       QStringLiteral("--color"), QStringLiteral("#00ff00")});
    ASSERT_FALSE(window.window().isEmpty());
    EXPECT_TRUE(shows("covered.png", green));

    ASSERT_TRUE(showDesktop(session, true));
    EXPECT_TRUE(waitUntil([&] { return !fIsMapped(session, window.window()); }));
    EXPECT_TRUE(holdsForWithin(
        [&] {
            return fIsMapped(session, planet.window()) && planet.windowPosition() == QPoint(0, 0);
        },
        1000, SCREEN_DEADLINE_MS))
        << "mapped " << fIsMapped(session, planet.window()) << ", at "
        << planet.windowPosition().x() << ',' << planet.windowPosition().y();
    EXPECT_TRUE(shows("desktop.png", planetPixel));

    // A desktop window still takes the pointer: the menu, a drag.
    const qint64 pid = planet.process()->processId();
    ASSERT_TRUE(session.chooseFromMenu(pid, centre, {QStringLiteral("Escape")}));
    ASSERT_TRUE(waitUntil([&] { return session.windowsOf(pid).size() == 1; }));
    ASSERT_TRUE(session.drag(centre, centre + QPoint(200, 100)));
    EXPECT_TRUE(waitForPosition(planet, QStringLiteral(" 200"), QStringLiteral(" 100")));

    ASSERT_TRUE(showDesktop(session, false));
    EXPECT_TRUE(shows("coveredAgain.png", green));
}
