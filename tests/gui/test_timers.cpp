// The three background timers, ticked by calling their handlers: revealing a
// hidden widget after its time, following a turned screen, and the "unhide"
// request another instance leaves in the settings file.
#include "placementFixture.h"

#include "framework/cForm.h"
#include "placement/displayGeometry.h"
#include "placement/frmTimer.h"
#include "settings/globals.h"
#include "settings/settingsKeyNames.h"
#include "util/programHooks.h"
#include "widgets/cfMain.h"
#include "widgets/cwPlanet.h"

#include <QTest>

class Timers : public PlacementFixture {
protected:
    void SetUp() override {
        PlacementFixture::SetUp();
        gblOpacity = QStringLiteral("75");
        planetWidget->setOpacity(0.75);
    }
    // Ticks the reveal timer until the widget shows again; the tick that
    // revealed it, or 0 when it was still hidden after limit ticks.
    int ticksUntilRevealed(int limit) {
        for (int tick = 1; tick <= limit; ++tick) {
            frmTimer().revealWidgetTimer_Timer();
            if (!planetWidget->Hidden()) {
                return tick;
            }
        }
        return 0;
    }
    // What the check box in the preferences does when it is un-ticked.
    void unhideByHand() {
        planetWidget->setHidden(false);
        frmTimer().revealWidgetTimer.setEnabled(false);
    }
};

TEST_F(Timers, TheFormIsMadeOnFirstUseWithItsTimersStopped) {
    EXPECT_EQ(frmTimerForm::instances(), 0);
    frmTimerForm& form = frmTimer();
    EXPECT_EQ(&frmTimer(), &form);
    EXPECT_EQ(frmTimerForm::instances(), 1);
    for (fw::cTimer* timer : {&form.revealWidgetTimer, &form.rotationTimer, &form.settingsTimer}) {
        EXPECT_FALSE(timer->Enabled());
        EXPECT_TRUE(timer->Timer);
    }
    configureTimers();
    EXPECT_FALSE(form.revealWidgetTimer.Enabled());
    EXPECT_TRUE(form.rotationTimer.Enabled());
    EXPECT_TRUE(form.settingsTimer.Enabled());

    unloadFrmTimer();
    EXPECT_EQ(frmTimerForm::instances(), 0);
    EXPECT_FALSE(frmTimer().rotationTimer.Enabled()) << "a new form starts stopped again";
}

TEST_F(Timers, EachHidingTimeGivesItsMinutesAndAnythingElseKeepsThem) {
    const struct {
        const char* hidingTime;
        qint16 minutes;
    } cases[] = {{"0", 1}, {"1", 5},  {"2", 10}, {"3", 20}, {"4", 30},  {"5", 60},  {"6", 7},
                 {"", 7},  {"-1", 7}, {" 1", 7}, {"01", 7}, {"1.0", 7}, {"five", 7}};
    for (const auto& c : cases) {
        gblHidingMinutes = 7;
        gblHidingTime = QLatin1String(c.hidingTime);
        setHidingTime();
        EXPECT_EQ(gblHidingMinutes, c.minutes) << '"' << c.hidingTime << '"';
    }
}

TEST_F(Timers, HidingHidesStartsTheRevealTimerAndStoresIt) {
    gblRevealTicks = 4;
    hideWidgetForAWhile();
    EXPECT_TRUE(planetWidget->Hidden());
    EXPECT_EQ(planetWidget->opacity(), 0.0);
    EXPECT_TRUE(frmTimer().revealWidgetTimer.Enabled());
    EXPECT_EQ(gblWidgetHidden, QStringLiteral("1"));
    EXPECT_EQ(storedSetting(KEY_WIDGET_HIDDEN), QStringLiteral("1"));
    EXPECT_EQ(gblRevealTicks, 0) << "each hiding counts afresh";
}

TEST_F(Timers, TheWidgetComesBackAtTheTickThatEndsItsHidingTime) {
    const int tickMs = frmTimer().revealWidgetTimer.Interval();
    ASSERT_GT(tickMs, 0);
    const struct {
        const char* hidingTime;
        int hiddenMs; // how long the ticks up to the one that reveals it last
    } cases[] = {{"0", 60'000}, {"1", 300'000}, {"5", 3'600'000}, {"9", tickMs}};
    for (const auto& c : cases) {
        gblHidingMinutes = 0; // as at a first start
        gblHidingTime = QLatin1String(c.hidingTime);
        setHidingTime();
        gblRevealTicks = 0;
        hideWidgetForAWhile();
        EXPECT_EQ(ticksUntilRevealed(c.hiddenMs / tickMs + 1) * tickMs, c.hiddenMs) << c.hidingTime;
        EXPECT_EQ(planetWidget->opacity(), 0.75);
        EXPECT_FALSE(frmTimer().revealWidgetTimer.Enabled());
        EXPECT_EQ(gblRevealTicks, 0);
        EXPECT_EQ(gblWidgetHidden, QStringLiteral("0"));
        EXPECT_EQ(storedSetting(KEY_WIDGET_HIDDEN), QStringLiteral("0"));
    }
}

TEST_F(Timers, AfterUnhidingByHandTheNextHidingLastsItsWholeTime) {
    gblHidingTime = QStringLiteral("0");
    setHidingTime();
    hideWidgetForAWhile();
    for (int tick = 0; tick < 9; ++tick) {
        frmTimer().revealWidgetTimer_Timer();
    }
    unhideByHand();
    hideWidgetForAWhile();
    EXPECT_EQ(ticksUntilRevealed(13), 12) << "a whole minute again";
}

TEST_F(Timers, ATurnedScreenRunsTheScreenRulesOnceAtTheNextRotationTick) {
    placeForm({-5, -7}); // off screen: the rules would pull it back
    for (int tick = 0; tick < 3; ++tick) {
        frmTimer().rotationTimer_Timer();
    }
    EXPECT_EQ(formPosition(), QPoint(-5, -7)) << "an unchanged screen never runs them";
    EXPECT_EQ(gblAspectRatio, QString());

    turnScreen({1080, 1920});
    frmTimer().rotationTimer_Timer();
    EXPECT_EQ(gblAspectRatio, QStringLiteral("portrait"));
    EXPECT_EQ(formPosition(), QPoint(10, 0));
    EXPECT_EQ(gblOldScreenWidthPx, 1080);
    EXPECT_EQ(gblOldScreenHeightPx, 1920);

    placeForm({-5, -7});
    frmTimer().rotationTimer_Timer();
    EXPECT_EQ(formPosition(), QPoint(-5, -7)) << "once, not at every tick";
}

// Four monitors in a 2 x 2 layout on a screen whose size never changes: the
// planet on the bottom-right one, which goes, and on a screen that shrinks
// under it. At the next tick the screen rule places it with the monitor that
// holds its corner, or the nearest one left; the preferences window is told
// once, and the stored place stays.
TEST_F(Timers, AMonitorGoneOrAShrunkScreenPlacesThePlanetByTheScreenRule) {
    const QList<QRect> four{
        {0, 0, 960, 540}, {960, 0, 960, 540}, {0, 540, 960, 540}, {960, 540, 960, 540}};
    const struct {
        const char* name;
        QSize primaryBefore;
        QList<QRect> before;
        QSize primaryAfter;
        QList<QRect> after;
        QPoint saved;
        QPoint placed;
    } cases[] = {
        {"bottom-right monitor gone: the nearest left, the top-right",
         {960, 540},
         four,
         {960, 540},
         four.first(3),
         {1200, 700},
         {1200, 390}},
        {"a corner the top-left monitor still holds stays",
         {960, 540},
         four,
         {960, 540},
         four.first(3),
         {900, 480},
         {900, 480}},
        {"the screen shrank", {1920, 1080}, {}, {1280, 720}, {}, {1250, 700}, {1130, 570}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        unloadFrmTimer();
        doubles.screenMetrics->size = c.primaryBefore;
        doubles.screenMetrics->monitors = c.before;
        determineScreenDimensions();
        placeForm(c.saved);
        storeSetting(KEY_MAXIMISE_FORM_X, QString::number(c.saved.x()));
        int told = 0;
        programHooks().screenChanged = [&] { ++told; };
        frmTimer().rotationTimer_Timer();
        ASSERT_EQ(formPosition(), c.saved) << "nothing changed yet";

        doubles.screenMetrics->size = c.primaryAfter;
        doubles.screenMetrics->monitors = c.after;
        frmTimer().rotationTimer_Timer();
        EXPECT_EQ(formPosition(), c.placed);
        frmTimer().rotationTimer_Timer();
        EXPECT_EQ(told, 1);
        EXPECT_EQ(storedSetting(KEY_MAXIMISE_FORM_X), QString::number(c.saved.x()));
    }
}

// The running timers, not their handlers called by hand: a turned screen is
// followed, and a request in the file seen without the folder watch.
TEST_F(Timers, LeftRunningTheTimersFollowATurnedScreenAndSeeAnUnhideRequest) {
    configureTimers();
    frmTimer().settingsWatch.stop(); // only the settings timer can see the request
    placeForm({-5, -7});
    turnScreen({1080, 1920});
    EXPECT_TRUE(QTest::qWaitFor([&] { return formPosition() == QPoint(10, 0); }, 15000));
    EXPECT_EQ(gblAspectRatio, QStringLiteral("portrait"));
    gblHidingTime = QStringLiteral("5"); // an hour: only the request brings it back
    setHidingTime();
    hideWidgetForAWhile();
    storeSetting(KEY_UNHIDE, QStringLiteral("true"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !planetWidget->Hidden(); }, 20000));
    EXPECT_TRUE(storedSetting(KEY_UNHIDE).isEmpty());
}

TEST_F(Timers, TheRotationTickRefreshesOnlyThePixelSizes) {
    doubles.screenMetrics->dpiX = doubles.screenMetrics->dpiY = 144;
    turnScreen({1080, 1920});
    frmTimer().rotationTimer_Timer();
    EXPECT_EQ(gblScreenWidthPx, 1080);
    EXPECT_EQ(gblScreenHeightPx, 1920);
    EXPECT_EQ(gblTwipsPerPixelX, 15);
    EXPECT_EQ(gblScreenWidthTwips, 28800);
    EXPECT_EQ(gblScreenHeightTwips, 16200);
}

TEST_F(Timers, AnUnhideRequestInTheFileShowsTheWidgetAndIsRemoved) {
    gblHidingTime = QStringLiteral("0");
    setHidingTime();
    hideWidgetForAWhile();
    frmTimer().revealWidgetTimer_Timer();
    frmTimer().settingsTimer_Timer();
    EXPECT_TRUE(planetWidget->Hidden()) << "no request yet";

    storeSetting(KEY_UNHIDE, QStringLiteral("true")); // as a hand or a second instance writes it
    frmTimer().settingsTimer.Timer();                 // the tick the timer delivers
    EXPECT_FALSE(planetWidget->Hidden());
    EXPECT_EQ(planetWidget->opacity(), 0.75);
    EXPECT_FALSE(settingsText().contains(QStringLiteral("unhide"), Qt::CaseInsensitive));
    EXPECT_EQ(gblUnhide, QStringLiteral("true"));
    // The hiding itself runs on: timer, count and stored flag are untouched.
    EXPECT_TRUE(frmTimer().revealWidgetTimer.Enabled());
    EXPECT_EQ(gblRevealTicks, 1);
    EXPECT_EQ(storedSetting(KEY_WIDGET_HIDDEN), QStringLiteral("1"));
}

TEST_F(Timers, ARequestIsSeenAsSoonAsTheSettingsFolderChangesWithoutATick) {
    configureTimers();
    ASSERT_TRUE(frmTimer().settingsWatch.Enabled());
    frmTimer().settingsTimer.setEnabled(false); // only the folder watch can see it now
    hideWidgetForAWhile();
    QTest::qWait(50); // the hiding's own write changes nothing else
    ASSERT_TRUE(planetWidget->Hidden());

    // Replaces the file, as a second instance does.
    storeSetting(KEY_UNHIDE, QStringLiteral("true"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !planetWidget->Hidden(); }, 5000));
    EXPECT_TRUE(storedSetting(KEY_UNHIDE).isEmpty());
}

TEST_F(Timers, OnlyTheExactWordTrueIsARequest) {
    for (const char* value : {"True", "1", "yes", " false"}) {
        hideWidgetForAWhile();
        storeSetting(KEY_UNHIDE, QLatin1String(value));
        frmTimer().settingsTimer_Timer();
        EXPECT_TRUE(planetWidget->Hidden()) << value;
        EXPECT_FALSE(storedSetting(KEY_UNHIDE).isEmpty()) << value;
    }
}
