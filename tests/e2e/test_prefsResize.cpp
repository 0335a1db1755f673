// Dragging the preferences window's corner on a real X server with a window
// manager: with corner resizing off the window comes back to its designed
// width and fitted height; with it on the window grows and keeps its shape.
#include "planetRun.h"
#include "prefsWindowPlaces.h"
#include "sessionTest.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace e2e;

namespace {
// "Enable Corner Resize" below the About page.
const QPoint RESIZE_BOX = fTwips(3225 + 300, 1150 + 8580 + 150 + 180);

std::string fText(QSize size) {
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

std::string fText(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + fText(r.size());
}

int fNumberAfter(const QString& text, const QString& label) {
    const QRegularExpression re(QRegularExpression::escape(label) +
                                QStringLiteral(":\\s*(-?\\d+)"));
    return re.match(text).captured(1).toInt();
}

QStringList onTheAboutTab() {
    return {QStringLiteral("firstTimeRun=true"),     QStringLiteral("maximiseFormX=0"),
            QStringLiteral("maximiseFormY=0"),       QStringLiteral("gaugeSize=30"),
            QStringLiteral("formXPos=9000"),         QStringLiteral("formYPos=300"),
            QStringLiteral("lastSelectedTab=about"), QStringLiteral("skinTheme=light")};
}
} // namespace

class PrefsResizeE2e : public SessionTest {
protected:
    // The window's inner area on the screen.
    QRect inner(const QString& window) const {
        const QString info =
            session.run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window}).out;
        return {fNumberAfter(info, QStringLiteral("Absolute upper-left X")),
                fNumberAfter(info, QStringLiteral("Absolute upper-left Y")),
                fNumberAfter(info, QStringLiteral("Width")),
                fNumberAfter(info, QStringLiteral("Height"))};
    }
    // Drags the frame's bottom-right corner by offset.
    bool dragCorner(const QString& window, QPoint offset) const {
        const QRect area = inner(window);
        const QList<int> sides = session.frameExtents(window);
        if (sides.size() != 4) {
            return false;
        }
        const QPoint corner(area.right() + sides[1], area.bottom() + sides[3]);
        return session.drag(corner, corner + offset);
    }
    // The preferences window once the window manager has framed it and the
    // program has done placing it; empty when it did not show. A size read or
    // a click aimed before the window's last move misses the box it aims at.
    QString framedWindow(const PlanetRun& planet) const {
        return planet.started() ? session.waitForSettledWindowNamed(PREFS_TITLE) : QString();
    }
    // The window manager lets the corner be dragged once the window no longer
    // asks for a fixed size.
    bool resizable(const QString& window) const {
        const QString hints = session
                                  .run(QStringLiteral("xprop"), {QStringLiteral("-id"), window,
                                                                 QStringLiteral("WM_NORMAL_HINTS")})
                                  .out;
        return hints.contains(QStringLiteral("WM_NORMAL_HINTS")) &&
               !hints.contains(QStringLiteral("program specified maximum size"));
    }
    bool settledAt(const QString& window, QSize size) const {
        return waitUntil([&] { return inner(window).size() == size; }, 8000);
    }
};

TEST_F(PrefsResizeE2e, WithResizingOffTheDraggedCornerSnapsBack) {
    PlanetRun planet(session, onTheAboutTab());
    const QString window = framedWindow(planet);
    ASSERT_FALSE(window.isEmpty());
    // The designed outer width, and the height that ends the inner area below the button row.
    const QList<int> sides = session.frameExtents(window);
    const QSize designed(9090 / TWIPS_PER_PIXEL - sides[0] - sides[1], inner(window).height());

    ASSERT_TRUE(dragCorner(window, {160, 120}));
    EXPECT_TRUE(settledAt(window, designed)) << fText(inner(window).size());
    ASSERT_TRUE(dragCorner(window, {-120, -200}));
    EXPECT_TRUE(settledAt(window, designed)) << fText(inner(window).size());
}

TEST_F(PrefsResizeE2e, WithResizingOnTheWindowGrowsInItsShape) {
    PlanetRun planet(session, onTheAboutTab());
    const QString window = framedWindow(planet);
    ASSERT_FALSE(window.isEmpty());
    const QSize designed = inner(window).size();
    // Off at first, so the wait below can only end by the click.
    ASSERT_TRUE(waitUntil([&] { return !resizable(window); }, SCREEN_DEADLINE_MS));
    const QRect clickedIn = inner(window);
    ASSERT_TRUE(session.clickOn(window, clickedIn.topLeft() + RESIZE_BOX));
    ASSERT_TRUE(waitUntil([&] { return resizable(window); }, SCREEN_DEADLINE_MS))
        << "the corner-resize box did not turn resizing on; the window was at " << fText(clickedIn)
        << " when clicked, now " << fText(inner(window));

    ASSERT_TRUE(dragCorner(window, {40, 240}));
    ASSERT_TRUE(waitUntil([&] { return inner(window).height() > designed.height() + 150; }, 8000))
        << fText(inner(window).size());
    // Both edges settle where the shape puts them.
    const QList<int> sides = session.frameExtents(window);
    const auto fShaped = [&] {
        const QSize now = inner(window).size();
        const double outerWidth = now.width() + sides[0] + sides[1];
        const double outerHeight = now.height() + sides[2] + sides[3];
        return std::abs(outerWidth / outerHeight - 9090.0 / 11055.0) < 0.01;
    };
    EXPECT_TRUE(waitUntil(fShaped, 8000)) << fText(inner(window).size());
    EXPECT_GT(inner(window).width(), designed.width() + 100);
}

TEST_F(PrefsResizeE2e, AtTwiceTheScaleTheTallAboutTabStillFitsTheScreen) {
    QProcessEnvironment twice;
    twice.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    PlanetRun planet(session, onTheAboutTab(), {}, twice);
    const QString window = framedWindow(planet);
    ASSERT_FALSE(window.isEmpty());
    // Designed, the About tab's window would be about 1460 device pixels high.
    const QRect screen(0, 0, 1920, 1080);
    QRect framed;
    const auto fOnScreen = [&] {
        framed = session.outerRect(window);
        return screen.contains(framed) && framed.height() > screen.height() / 2;
    };
    EXPECT_TRUE(holdsForWithin(fOnScreen, 1000, 10000))
        << framed.x() << "," << framed.y() << " " << fText(framed.size());
}

// On a 640 x 480 screen the window opens on General as designed (it fits);
// each taller tab chosen with Ctrl+Tab afterwards must leave the whole window,
// its button row included, on the screen.
TEST_F(PrefsResizeE2e, OnASmallScreenEveryTabChosenByKeyKeepsTheWindowOnIt) {
    ASSERT_EQ(session
                  .run(QStringLiteral("xrandr"),
                       {QStringLiteral("--setmonitor"), QStringLiteral("*SMALL"),
                        QStringLiteral("640/169x480/127+0+0"), QStringLiteral("screen")})
                  .exitCode,
              0);
    PlanetRun planet(session,
                     {QStringLiteral("firstTimeRun=true"), QStringLiteral("maximiseFormX=0"),
                      QStringLiteral("maximiseFormY=0"), QStringLiteral("gaugeSize=20"),
                      QStringLiteral("formXPos=300"), QStringLiteral("formYPos=300"),
                      QStringLiteral("lastSelectedTab=general")});
    const QString window = framedWindow(planet);
    ASSERT_FALSE(window.isEmpty());
    const QRect screen(0, 0, 640, 480);
    QRect framed;
    const auto fOnScreen = [&] {
        framed = session.outerRect(window);
        return screen.contains(framed);
    };
    ASSERT_TRUE(holdsForWithin(fOnScreen, 500, 10000)) << "on General: " << fText(framed.size());
    for (const char* tab : {"config", "fonts", "sounds", "position", "development", "window"}) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(session.focusWindow(window));
        session.pressKeys({QStringLiteral("ctrl+Tab")});
        ASSERT_TRUE(waitUntil(
            [&] { return planet.storedValue(QStringLiteral("lastSelectedTab")) == tab; }, 8000));
        EXPECT_TRUE(holdsForWithin(fOnScreen, 500, 8000))
            << framed.x() << "," << framed.y() << " " << fText(framed.size());
    }
}
