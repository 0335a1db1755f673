// The preferences window's look on a real X server: each colour scheme as the
// screen shows it, and a balloon appearing over a tab's frame.
#include "planetRun.h"
#include "xSession.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace e2e;

namespace {
const QString TITLE = QStringLiteral("Ovra Preferences");
constexpr int TWIPS_PER_PIXEL = 15; // the session's screen is 96 dpi

// The window's own background, right of the last tab button.
const QPoint BARE_BACKGROUND(8800 / TWIPS_PER_PIXEL, 300 / TWIPS_PER_PIXEL);
// The lower right of the General page's inner frame, where no control lies,
// and the title of the balloon that explains the frame.
const QPoint GENERAL_INNER_BARE(8300 / TWIPS_PER_PIXEL, 4300 / TWIPS_PER_PIXEL);
const QString GENERAL_BALLOON_TITLE = QStringLiteral("Help on Essential Configuration");

QStringList firstRun(const char* skinTheme) {
    return {QStringLiteral("maximiseFormX=0"), QStringLiteral("maximiseFormY=0"),
            QStringLiteral("gaugeSize=50"),    QStringLiteral("formXPos=15000"),
            QStringLiteral("formYPos=3000"),   QStringLiteral("skinTheme=") + skinTheme};
}

} // namespace

class PrefsLookE2e : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(session.isReady()) << session.error().toStdString();
    }
    QStringList windowsOf(qint64 pid) const {
        return session
            .xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--pid"), QString::number(pid)})
            .out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir dir;
    XSession session;
};

TEST_F(PrefsLookE2e, TheWindowShowsTheStoredScheme) {
    const struct {
        const char* stored;
        QRgb shade;
    } cases[] = {{"dark", qRgb(212, 208, 199)}, {"light", qRgb(240, 240, 240)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        PlanetRun planet(session, firstRun(c.stored));
        ASSERT_TRUE(planet.started());
        const QString window = session.waitForFramedWindowNamed(TITLE);
        ASSERT_FALSE(window.isEmpty());
        const QPoint at = session.innerOrigin(window) + BARE_BACKGROUND;
        QRgb seen = 0;
        EXPECT_TRUE(waitUntil([&] {
            seen = session.screenshot(dir.filePath(QStringLiteral("shot.png"))).pixel(at);
            return (seen & 0xFFFFFF) == (c.shade & 0xFFFFFF);
        })) << std::hex
            << seen;
        ASSERT_TRUE(planet.end()); // its window must not stand in for the next one's
    }
}

TEST_F(PrefsLookE2e, TheThemeColoursMenuSwitchesToLightAtOnce) {
    PlanetRun planet(session, firstRun("dark"));
    ASSERT_TRUE(planet.started());
    const QString window = session.waitForFramedWindowNamed(TITLE);
    ASSERT_FALSE(window.isEmpty());
    const QPoint at = session.innerOrigin(window) + BARE_BACKGROUND;
    const auto shownShade = [&] {
        return session.screenshot(dir.filePath(QStringLiteral("menu.png"))).pixel(at) & 0xFFFFFF;
    };
    ASSERT_TRUE(waitUntil([&] { return shownShade() == (qRgb(212, 208, 199) & 0xFFFFFF); }));
    ASSERT_TRUE(session.click(at, 3));
    const qint64 pid = planet.process()->processId();
    ASSERT_TRUE(waitUntil([&] { return windowsOf(pid).size() >= 3; }));
    // About, Coffee, Support, then into Theme Colours, whose first entry is Light.
    for (const char* key : {"Down", "Down", "Down", "Down", "Right", "Return"}) {
        session.xdotool({QStringLiteral("key"), QLatin1String(key)});
    }
    EXPECT_TRUE(waitUntil([&] { return shownShade() == (qRgb(240, 240, 240) & 0xFFFFFF); }));
    EXPECT_TRUE(waitUntil([&] {
        return planet.storedValue(QStringLiteral("skinTheme")) == QStringLiteral("light");
    }));
}

TEST_F(PrefsLookE2e, ABalloonShowsOverATabFrame) {
    PlanetRun planet(session, firstRun("dark") << QStringLiteral("enableBalloonTooltips=1"));
    ASSERT_TRUE(planet.started());
    const QString window = session.waitForFramedWindowNamed(TITLE);
    ASSERT_FALSE(window.isEmpty());
    const QPoint at = session.innerOrigin(window) + GENERAL_INNER_BARE;
    ASSERT_TRUE(session.moveMouse(at - QPoint(6, 6)));
    ASSERT_TRUE(session.moveMouse(at));
    // The balloon by its title, so a menu or a plain tooltip does not pass for it.
    const QString balloon = session.waitForWindowNamed(GENERAL_BALLOON_TITLE, 5000);
    session.screenshot(dir.filePath(QStringLiteral("balloon.png")));
    ASSERT_FALSE(balloon.isEmpty()) << "no balloon window appeared";
    EXPECT_TRUE(windowsOf(planet.process()->processId()).contains(balloon));
}
