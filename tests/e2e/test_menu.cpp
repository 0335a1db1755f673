// The right-click menu and the about panel as a user meets them on a real X
// server: where the menu opens, Lock Widget and Close Widget chosen from it,
// and About fading in and going away on a click.
#include "planetRun.h"
#include "xSession.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace e2e;

namespace {
const QPoint ON_THE_PLANET(150, 150);
// The about panel: 350 x 675, centred on the 1920 x 1080 screen.
const QRect ABOUT_PANEL(785, 203, 350, 675);

QStringList cornerPlanet() {
    return {QStringLiteral("firstTimeRun=false"), QStringLiteral("maximiseFormX=0"),
            QStringLiteral("maximiseFormY=0"), QStringLiteral("gaugeSize=50"),
            QStringLiteral("preventDragging=0")};
}

// The bounding box of the pixels that differ between two shots of the screen.
QRect fDifference(const QImage& before, const QImage& after) {
    if (before.isNull() || before.size() != after.size()) {
        return {};
    }
    QRect box;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// Share of the pixels inside area that differ between two shots.
double fChangedShare(const QImage& before, const QImage& after, const QRect& area) {
    int changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            changed += before.pixel(x, y) != after.pixel(x, y);
        }
    }
    return double(changed) / (area.width() * area.height());
}
} // namespace

class MenuE2e : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(session.isReady()) << session.error().toStdString();
    }

    QImage shot(const QString& name) { return session.screenshot(dir.filePath(name)); }

    // The screen once two shots in a row agree: the planet's first paint may
    // still be on its way when the window is found.
    QImage settledShot(const QString& name) {
        QImage last = shot(name);
        waitUntil([&] {
            const QImage now = shot(name);
            const bool same = now == last;
            last = now;
            return same;
        });
        return last;
    }

    // Right-clicks the planet and waits until the screen shows the menu; the
    // area the menu took up.
    QRect openMenu() {
        const QImage before = settledShot(QStringLiteral("before-menu.png"));
        EXPECT_TRUE(session.click(ON_THE_PLANET, 3));
        QRect menu;
        waitUntil([&] {
            menu = fDifference(before, shot(QStringLiteral("menu.png")));
            return menu.width() > 100 && menu.height() > 200;
        });
        return menu;
    }

    // Chooses an entry from the open menu with the keyboard: presses counts
    // Up from the bottom (1 is Close Widget) or Down from the top (About).
    void choose(const char* key, int presses) {
        for (int i = 0; i < presses; ++i) {
            session.xdotool({QStringLiteral("key"), QLatin1String(key)});
        }
        session.xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    }

    QTemporaryDir dir;
    XSession session;
};

TEST_F(MenuE2e, ARightClickOpensTheMenuAtThePointer) {
    PlanetRun planet(session, cornerPlanet());
    ASSERT_TRUE(planet.started());
    const QRect menu = openMenu();
    EXPECT_EQ(menu.topLeft(), ON_THE_PLANET) << menu.x() << "," << menu.y();
}

TEST_F(MenuE2e, ChoosingLockWidgetStoresTheLockAtOnce) {
    PlanetRun planet(session, cornerPlanet());
    ASSERT_TRUE(planet.started());
    ASSERT_FALSE(openMenu().isNull());
    // From the bottom: Close Widget, Hide Widget, Lock Widget.
    choose("Up", 3);
    EXPECT_TRUE(waitUntil([&] {
        return planet.storedValue(QStringLiteral("preventDragging")) == QStringLiteral("1");
    }));
    EXPECT_EQ(planet.process()->state(), QProcess::Running);
}

TEST_F(MenuE2e, ChoosingCloseWidgetStoresThePositionAndEnds) {
    PlanetRun planet(session,
                     {QStringLiteral("firstTimeRun=false"), QStringLiteral("gaugeSize=50"),
                      QStringLiteral("maximiseFormX=40"), QStringLiteral("maximiseFormY=30")});
    ASSERT_TRUE(planet.started());
    const QImage before = settledShot(QStringLiteral("before-menu.png"));
    ASSERT_TRUE(session.click({190, 180}, 3));
    ASSERT_TRUE(waitUntil(
        [&] { return fDifference(before, shot(QStringLiteral("menu.png"))).height() > 200; }));
    choose("Up", 1);
    ASSERT_TRUE(planet.process()->waitForFinished(10000));
    EXPECT_EQ(planet.process()->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(planet.process()->exitCode(), 0);
    EXPECT_EQ(planet.storedValue(QStringLiteral("maximiseFormX")), QStringLiteral(" 40"));
    EXPECT_EQ(planet.storedValue(QStringLiteral("maximiseFormY")), QStringLiteral(" 30"));
}

TEST_F(MenuE2e, AboutFadesInCentredAndAClickTakesItAway) {
    PlanetRun planet(session, cornerPlanet());
    ASSERT_TRUE(planet.started());
    const QImage desktop = settledShot(QStringLiteral("desktop.png"));
    ASSERT_FALSE(openMenu().isNull());
    choose("Down", 1);

    // Shown: the panel's picture covers its centred area and nothing else.
    QImage shown;
    ASSERT_TRUE(waitUntil(
        [&] {
            shown = shot(QStringLiteral("about.png"));
            return fChangedShare(desktop, shown, ABOUT_PANEL) > 0.9;
        },
        5000));
    EXPECT_TRUE(ABOUT_PANEL.adjusted(-2, -2, 2, 2).contains(fDifference(desktop, shown)))
        << fDifference(desktop, shown).x() << "," << fDifference(desktop, shown).y();

    ASSERT_TRUE(session.click(ABOUT_PANEL.center()));
    QRect left;
    EXPECT_TRUE(waitUntil(
        [&] {
            left = fDifference(desktop, shot(QStringLiteral("after.png")));
            return left.isNull();
        },
        5000))
        << left.x() << "," << left.y() << " " << left.width() << "x" << left.height();
    EXPECT_EQ(planet.process()->state(), QProcess::Running);
}
