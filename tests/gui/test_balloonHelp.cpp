// Balloon help: one balloon window at a time, bound to the control that asked
// last; shown after the pointer rests, put away after a while, on leaving or
// on a click.
#include "prefs/help/balloonHelp.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kTitle = QStringLiteral("Help on Configuration");
// Long enough to wrap into more than two lines of at most 50 characters each.
const QString kText = QStringLiteral(
    "The configuration panel is the location for optional configuration items. These items "
    "change how planet operates, configure them to suit your needs and your mode of operation.");

// Counts top-level widgets that are BalloonTip windows, to catch duplicate or leftover balloons.
int balloonWindows() {
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        count += dynamic_cast<BalloonTip*>(window) != nullptr ? 1 : 0;
    }
    return count;
}

class BalloonHelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A shown 400 x 300 window holds outer, which holds inner, giving two nested controls to
        // move between.
        window = std::make_unique<QWidget>();
        window->setGeometry(100, 100, 400, 300);
        outer = new QWidget(window.get());
        outer->setGeometry(10, 10, 380, 280);
        inner = new QWidget(outer);
        inner->setGeometry(20, 20, 200, 100);
        window->show();
        // Waits until the window is exposed, so mapToGlobal and cursor positions refer to real
        // screen places.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void leave(QWidget* control) {
        // Puts the cursor 20 pixels past the right edge before sending Leave, so the pointer
        // really is outside, unlike the test where it stays on the control.
        QCursor::setPos(control->mapToGlobal(QPoint(control->width() + 20, 0)));
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(control, &event);
    }

    std::unique_ptr<QWidget> window;
    QWidget* outer = nullptr;
    QWidget* inner = nullptr;
    // Declared after window, so it is destroyed first, while the controls still exist.
    BalloonHelp help;
};

TEST_F(BalloonHelpTest, KeepsOneWindowWhileThePointerMovesWithinOneControl) {
    help.showFor(outer, kTitle, kText);
    // A QPointer turns null when its balloon is deleted; the tests use this to tell a rebuilt
    // window from a reused one.
    const QPointer<BalloonTip> first = help.balloon();
    ASSERT_TRUE(first);
    for (int move = 0; move < 5; ++move) {
        help.showFor(outer, kTitle, kText);
    }
    // Repeated requests for the same control and words keep the very same window.
    EXPECT_EQ(help.balloon(), first.data());
    EXPECT_EQ(balloonWindows(), 1);
}

TEST_F(BalloonHelpTest, RebuildsTheWindowForAnotherControlOrOtherWords) {
    help.showFor(outer, kTitle, kText);
    QPointer<BalloonTip> previous = help.balloon();
    help.showFor(inner, kTitle, kText);
    EXPECT_FALSE(previous) << "the outer frame's balloon is destroyed";
    ASSERT_NE(help.balloon(), nullptr);
    EXPECT_EQ(balloonWindows(), 1);

    previous = help.balloon();
    help.showFor(outer, kTitle, kText);
    EXPECT_FALSE(previous) << "moving back rebuilds as well";

    // Changing only the title, or only the text by a single full stop, rebuilds the window too.
    previous = help.balloon();
    help.showFor(outer, QStringLiteral("Another title"), kText);
    EXPECT_FALSE(previous);
    previous = help.balloon();
    help.showFor(outer, QStringLiteral("Another title"), kText + QLatin1Char('.'));
    EXPECT_FALSE(previous);
    EXPECT_EQ(balloonWindows(), 1);
}

TEST_F(BalloonHelpTest, DestroyLeavesNoWindowAndTheNextRequestBuildsOne) {
    help.showFor(outer, kTitle, kText);
    // Shows the balloon at once instead of waiting out the initial timer.
    help.initialDelayElapsed();
    const QPointer<BalloonTip> shown = help.balloon();
    help.destroy();
    EXPECT_FALSE(shown);
    EXPECT_EQ(help.balloon(), nullptr);
    EXPECT_EQ(balloonWindows(), 0);
    help.showFor(outer, kTitle, kText);
    EXPECT_NE(help.balloon(), nullptr);
    EXPECT_EQ(balloonWindows(), 1);
}

TEST_F(BalloonHelpTest, ShowsAfterTheInitialDelayAndPutsItselfAwayAfterTheAutoPop) {
    help.showFor(outer, kTitle, kText);
    BalloonTip* balloon = help.balloon();
    // Built hidden; the 600 ms initial timer is what shows it.
    EXPECT_FALSE(balloon->isVisible());
    EXPECT_TRUE(help.initialTimer().isActive());
    EXPECT_EQ(help.initialTimer().interval(), 600);

    help.initialDelayElapsed();
    EXPECT_TRUE(balloon->isVisible());
    EXPECT_TRUE(help.autoPopTimer().isActive());
    // Once shown, the balloon puts itself away after 7.5 seconds.
    EXPECT_EQ(help.autoPopTimer().interval(), 7500);
    help.showFor(outer, kTitle, kText);
    EXPECT_TRUE(balloon->isVisible()) << "moving on the control keeps it up";

    help.autoPopElapsed();
    EXPECT_FALSE(balloon->isVisible());
    help.showFor(outer, kTitle, kText);
    // After the auto-pop, further requests on the control do not restart the delay until the
    // pointer has left.
    EXPECT_FALSE(help.initialTimer().isActive()) << "not again before the pointer leaves";

    leave(outer);
    help.showFor(outer, kTitle, kText);
    EXPECT_TRUE(help.initialTimer().isActive()) << "back on the control: shows again";
    help.initialDelayElapsed();
    EXPECT_TRUE(help.balloon()->isVisible());
    // Hiding and showing again reuse one window; only a new control or new words rebuild it.
    EXPECT_EQ(help.balloon(), balloon) << "the same window throughout";
}

TEST_F(BalloonHelpTest, GoesAwayWhenThePointerLeavesOrClicks) {
    help.showFor(outer, kTitle, kText);
    help.initialDelayElapsed();
    leave(outer);
    // Leaving hides the balloon and stops the auto-pop.
    EXPECT_FALSE(help.balloon()->isVisible());
    EXPECT_FALSE(help.autoPopTimer().isActive());

    help.showFor(outer, kTitle, kText);
    help.initialDelayElapsed();
    // A click hides it too and, like the auto-pop, blocks showing again until the pointer leaves.
    QTest::mouseClick(outer, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(help.balloon()->isVisible());
    help.showFor(outer, kTitle, kText);
    EXPECT_FALSE(help.initialTimer().isActive()) << "not again before the pointer leaves";
}

TEST_F(BalloonHelpTest, StaysWhenTheDesktopReportsALeaveWithThePointerStillOnTheControl) {
    // A balloon mapped under the pointer can draw a leave from the desktop.
    QCursor::setPos(outer->mapToGlobal(QPoint(60, 40)));
    help.showFor(outer, kTitle, kText);
    help.initialDelayElapsed();
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(outer, &event);
    EXPECT_TRUE(help.balloon()->isVisible());
    EXPECT_TRUE(help.autoPopTimer().isActive());
}

TEST_F(BalloonHelpTest, TheTimersShowItWhenThePointerRests) {
    // Real timers here: the balloon must not appear before 600 ms have passed, and the wait is
    // bounded at 10 s.
    QElapsedTimer clock;
    clock.start();
    help.showFor(outer, kTitle, kText);
    QTRY_VERIFY_WITH_TIMEOUT(help.balloon()->isVisible(), 10000);
    EXPECT_GE(clock.elapsed(), 600);
}

TEST_F(BalloonHelpTest, WrapsTheTextAndPointsItsTailAtThePointer) {
    const QPoint pointer = outer->mapToGlobal(QPoint(60, 40));
    QCursor::setPos(pointer);
    help.showFor(outer, kTitle, kText);
    help.initialDelayElapsed();
    BalloonTip* balloon = help.balloon();
    EXPECT_EQ(balloon->title(), kTitle);
    // Joining the lines with spaces gives back the whole text, so wrapping loses no characters and
    // splits only where a single space stood.
    EXPECT_EQ(balloon->lines().join(QLatin1Char(' ')), kText);
    EXPECT_GT(balloon->lines().size(), 2);
    for (const QString& line : balloon->lines()) {
        EXPECT_LE(line.size(), 50);
    }
    // The tail tip, mapped to the screen, lands exactly on the pointer.
    EXPECT_EQ(balloon->mapToGlobal(balloon->tailTip()), pointer);
    EXPECT_GT(balloon->geometry().top(), pointer.y() - 1) << "below the pointer";
}

TEST_F(BalloonHelpTest, TurnsAboveThePointerAtTheFootOfTheScreen) {
    const QRect screen = window->screen()->availableGeometry();
    // Moves the window so its bottom meets the bottom of the available area; the pointer 5 pixels
    // above outer's bottom leaves no room below it.
    window->move(screen.left() + 50, screen.bottom() - window->height() + 1);
    const QPoint pointer = outer->mapToGlobal(QPoint(60, outer->height() - 5));
    QCursor::setPos(pointer);
    help.showFor(outer, kTitle, kText);
    help.initialDelayElapsed();
    BalloonTip* balloon = help.balloon();
    EXPECT_EQ(balloon->mapToGlobal(balloon->tailTip()), pointer);
    EXPECT_LE(balloon->geometry().bottom(), pointer.y());
    // Turned above the pointer, the balloon still lies wholly on the screen.
    EXPECT_TRUE(screen.contains(balloon->geometry()));
}

TEST_F(BalloonHelpTest, PaintsTheBodyInTheTooltipColoursAndCutsTheCorners) {
    help.showFor(outer, kTitle, kText);
    help.initialDelayElapsed();
    BalloonTip* balloon = help.balloon();
    QImage picture(balloon->size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // Draws only the window background, so the sampled colour is the body's fill, not text.
    balloon->render(&picture, {}, {}, QWidget::DrawWindowBackground);
    // Sampled 6 pixels in from the right edge at half height.
    const QRgb middle = picture.pixel(balloon->width() - 6, balloon->height() / 2);
    EXPECT_EQ(QColor(middle), QToolTip::palette().color(QPalette::ToolTipBase));
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << "rounded, so the corner stays clear";

    // The window's shape keeps the body's centre and a point 4 pixels below the tail tip, and
    // leaves out the top-left and bottom-right corners.
    const QRegion shape = balloon->mask();
    EXPECT_TRUE(shape.contains(QPoint(balloon->width() / 2, balloon->height() / 2)));
    EXPECT_TRUE(shape.contains(balloon->tailTip() + QPoint(0, 4)));
    EXPECT_FALSE(shape.contains(QPoint(0, 0)));
    EXPECT_FALSE(shape.contains(QPoint(balloon->width() - 1, balloon->height() - 1)));
    // It appears under the pointer; were it to take the pointer, the control
    // would see it leave and put the balloon away at once.
    EXPECT_TRUE(balloon->windowFlags().testFlag(Qt::WindowTransparentForInput));
}

} // namespace
