// The preferences window's look on a real X server: each colour scheme as the
// screen shows it, and a balloon appearing over a tab's frame.
#include "planetRun.h"
#include "prefsWindowPlaces.h"
#include "sessionTest.h"

#include <gtest/gtest.h>

using namespace e2e;

namespace {

// The window's own background, right of the last tab button.
const QPoint BARE_BACKGROUND = fTwips(8800, 300);
// The lower right of the General page's inner frame, where no control lies,
// and the title of the balloon that explains the frame.
const QPoint GENERAL_INNER_BARE = fTwips(8300, 4300);
const QString GENERAL_BALLOON_TITLE = QStringLiteral("Help on Essential Configuration");

QStringList firstRun(const char* skinTheme) {
    return prefsFirstRun({QStringLiteral("skinTheme=") + QLatin1String(skinTheme)});
}

} // namespace

using PrefsLookE2e = SessionTest;

TEST_F(PrefsLookE2e, TheWindowShowsTheStoredScheme) {
    const struct {
        const char* stored;
        QRgb shade;
    } cases[] = {{"dark", qRgb(212, 208, 199)}, {"light", qRgb(240, 240, 240)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        PlanetRun planet(session, firstRun(c.stored));
        ASSERT_TRUE(planet.started());
        const QString window = session.waitForSettledWindowNamed(PREFS_TITLE);
        ASSERT_FALSE(window.isEmpty());
        const QPoint at = session.innerOrigin(window) + BARE_BACKGROUND;
        QRgb seen = 0;
        EXPECT_TRUE(waitUntil([&] {
            seen = session.screenshot(testFile("shot.png")).pixel(at);
            return (seen & 0xFFFFFF) == (c.shade & 0xFFFFFF);
        })) << std::hex
            << seen;
        ASSERT_TRUE(planet.end()); // its window must not stand in for the next one's
    }
}

TEST_F(PrefsLookE2e, TheThemeColoursMenuSwitchesToLightAtOnce) {
    PlanetRun planet(session, firstRun("dark"));
    ASSERT_TRUE(planet.started());
    const QString window = session.waitForSettledWindowNamed(PREFS_TITLE);
    ASSERT_FALSE(window.isEmpty());
    const QPoint at = session.innerOrigin(window) + BARE_BACKGROUND;
    const auto shownShade = [&] {
        return session.screenshot(testFile("menu.png")).pixel(at) & 0xFFFFFF;
    };
    ASSERT_TRUE(waitUntil([&] { return shownShade() == (qRgb(212, 208, 199) & 0xFFFFFF); }));
    // About, Coffee, Support, then into Theme Colours, whose first entry is Light.
    ASSERT_TRUE(session.chooseFromMenu(planet.process()->processId(), at,
                                       {QStringLiteral("Down"), QStringLiteral("Down"),
                                        QStringLiteral("Down"), QStringLiteral("Down"),
                                        QStringLiteral("Right"), QStringLiteral("Return")}));
    EXPECT_TRUE(waitUntil([&] { return shownShade() == (qRgb(240, 240, 240) & 0xFFFFFF); }));
    EXPECT_TRUE(waitUntil([&] {
        return planet.storedValue(QStringLiteral("skinTheme")) == QStringLiteral("light");
    }));
}

TEST_F(PrefsLookE2e, ABalloonShowsOverATabFrame) {
    PlanetRun planet(session, firstRun("dark") << QStringLiteral("enableBalloonTooltips=1"));
    ASSERT_TRUE(planet.started());
    const QString window = session.waitForSettledWindowNamed(PREFS_TITLE);
    ASSERT_FALSE(window.isEmpty());
    const QPoint at = session.innerOrigin(window) + GENERAL_INNER_BARE;
    // The moves must land in the window, not on the desktop before it is there.
    ASSERT_TRUE(session.waitForInputAt(window, at - QPoint(6, 6)));
    ASSERT_TRUE(session.moveMouse(at));
    // The balloon by its title, so a menu or a plain tooltip does not pass for it.
    const QString balloon = session.waitForWindowNamed(GENERAL_BALLOON_TITLE, SCREEN_DEADLINE_MS);
    session.screenshot(testFile("balloon.png"));
    ASSERT_FALSE(balloon.isEmpty()) << "no balloon window appeared";
    EXPECT_TRUE(session.windowsOf(planet.process()->processId()).contains(balloon));
}
