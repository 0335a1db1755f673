// The right-click menu and the about panel as a user meets them on a real X
// server: where the menu opens, Lock Widget and Close Widget chosen from it,
// and About fading in and going away on a click.
#include "planetRun.h"
#include "screenWait.h"
#include "sessionTest.h"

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

class MenuE2e : public SessionTest {
protected:
    // The screen with the planet painted and its painting over: the window
    // may be found before its first paint has reached the screen.
    QImage settledPlanet(const QString& name) {
        const QImage settled = settledScreen(session, dir.filePath(name), showsMoreThanTheDesktop);
        EXPECT_FALSE(settled.isNull()) << "the planet never showed";
        return settled;
    }

    // Waits until the screen differs from before in an area that accepted
    // takes; that area, or the last one seen at the deadline.
    QRect changedFrom(const QImage& before, const QString& name,
                      const std::function<bool(const QRect&)>& accepted) {
        QRect area;
        waitForScreen(session, dir.filePath(name), [&](const QImage& now) {
            area = fDifference(before, now);
            return accepted(area);
        });
        return area;
    }

    // Right-clicks the planet and waits until the screen shows the menu; the
    // area the menu took up.
    QRect openMenu() {
        const QImage before = settledPlanet(QStringLiteral("before-menu.png"));
        EXPECT_TRUE(session.click(ON_THE_PLANET, 3));
        return changedFrom(before, QStringLiteral("menu.png"), [](const QRect& menu) {
            return menu.width() > 100 && menu.height() > 200;
        });
    }

    // Chooses an entry from the open menu with the keyboard, once the planet
    // has the focus: presses counts Up from the bottom (1 is Close Widget) or
    // Down from the top (About).
    void choose(const PlanetRun& planet, const char* key, int presses) {
        ASSERT_TRUE(session.waitForFocus(planet.process()->processId()));
        session.pressKeys(QStringList(presses, QLatin1String(key)) << QStringLiteral("Return"));
    }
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
    choose(planet, "Up", 3);
    EXPECT_TRUE(waitUntil([&] {
        return planet.storedValue(QStringLiteral("preventDragging")) == QStringLiteral("1");
    }));
    EXPECT_EQ(planet.process()->state(), QProcess::Running);
}

// Close Widget chosen as a user does: with the keys, and with the pointer (the
// entry lit under it, then a left click), the last line of the menu.
TEST_F(MenuE2e, ChoosingCloseWidgetStoresThePositionAndEnds) {
    for (const bool withThePointer : {false, true}) {
        SCOPED_TRACE(withThePointer ? "with the pointer" : "with the keys");
        PlanetRun planet(session,
                         {QStringLiteral("firstTimeRun=false"), QStringLiteral("gaugeSize=50"),
                          QStringLiteral("maximiseFormX=40"), QStringLiteral("maximiseFormY=30")});
        ASSERT_TRUE(planet.started());
        const QImage before = settledPlanet(QStringLiteral("before-menu.png"));
        ASSERT_TRUE(session.click({190, 180}, 3));
        const QRect menu = changedFrom(before, QStringLiteral("menu.png"),
                                       [](const QRect& area) { return area.height() > 200; });
        ASSERT_GT(menu.height(), 200);
        if (withThePointer) {
            const QImage open = session.screenshot(dir.filePath(QStringLiteral("open.png")));
            const QPoint closeLine(menu.center().x(), menu.bottom() - 8);
            ASSERT_TRUE(session.moveMouse(closeLine));
            // Lit: the line under the pointer changed colour.
            ASSERT_FALSE(changedFrom(open, QStringLiteral("lit.png"), [&](const QRect& area) {
                             return area.contains(closeLine);
                         }).isNull());
            ASSERT_TRUE(session.click(closeLine));
        } else {
            choose(planet, "Up", 1);
        }
        ASSERT_TRUE(planet.process()->waitForFinished(10000));
        EXPECT_EQ(planet.process()->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(planet.process()->exitCode(), 0);
        EXPECT_EQ(planet.storedValue(QStringLiteral("maximiseFormX")), QStringLiteral(" 40"));
        EXPECT_EQ(planet.storedValue(QStringLiteral("maximiseFormY")), QStringLiteral(" 30"));
    }
}

TEST_F(MenuE2e, AboutFadesInCentredAndAClickTakesItAway) {
    PlanetRun planet(session, cornerPlanet());
    ASSERT_TRUE(planet.started());
    const QImage desktop = settledPlanet(QStringLiteral("desktop.png"));
    ASSERT_FALSE(openMenu().isNull());
    choose(planet, "Down", 1);

    // Shown: the panel's picture covers its centred area and, once its fade
    // is over, nothing else.
    const QImage shown = settledScreen(session, testFile("about.png"), [&](const QImage& now) {
        return fChangedShare(desktop, now, ABOUT_PANEL) > 0.9;
    });
    ASSERT_FALSE(shown.isNull()) << "the about panel never covered its area";
    EXPECT_TRUE(ABOUT_PANEL.adjusted(-2, -2, 2, 2).contains(fDifference(desktop, shown)))
        << fDifference(desktop, shown).x() << "," << fDifference(desktop, shown).y();

    ASSERT_TRUE(session.click(ABOUT_PANEL.center()));
    const QRect left = changedFrom(desktop, QStringLiteral("after.png"),
                                   [](const QRect& area) { return area.isNull(); });
    EXPECT_TRUE(left.isNull()) << left.x() << "," << left.y() << " " << left.width() << "x"
                               << left.height();
    EXPECT_EQ(planet.process()->state(), QProcess::Running);
}
