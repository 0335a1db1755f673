// Quitting and reloading: the position written on quit, the tear-down and its
// end, and a reload that rebuilds everything inside the one running message
// loop, from F5 on the planet window as a user presses it.
#include "placementFixture.h"
#include "stepsAsEvents.h"

#include "core/Module1.h"
#include "core/startupSteps.h"
#include "framework/cForm.h"
#include "framework/framework.h"
#include "placement/frmTimer.h"
#include "settings/globals.h"
#include "settings/settingsKeyNames.h"
#include "util/programHooks.h"
#include "widgets/cfMain.h"
#include "widgets/cwPlanet.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <malloc.h>
#include <vector>

namespace {
const QString PLANET_CAPTION = QStringLiteral("planet Widget");

struct WindowCount {
    int planetWindows = 0; // top-level windows carrying the program's caption
    int shown = 0;
    int allWidgets = 0;
    bool operator==(const WindowCount&) const = default;
};

WindowCount countWindows() {
    WindowCount count;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowTitle() == PLANET_CAPTION) {
            ++count.planetWindows;
            count.shown += w->isVisible() ? 1 : 0;
        }
    }
    count.allWidgets = static_cast<int>(QApplication::allWidgets().size());
    return count;
}

// F5 on the planet window, marking the state so the next step can tell that
// start-up really ran again (it resets the reveal count).
void pressF5() {
    gblRevealTicks = 1;
    QTest::keyClick(fMain->planetForm()->window(), Qt::Key_F5);
}

bool reloaded() {
    return gblRevealTicks == 0;
}

// Each press followed by a step that counts the reloads it sees.
std::vector<std::function<void()>> pressesOfF5(int count, int& reloads) {
    std::vector<std::function<void()>> steps;
    for (int i = 0; i < count; ++i) {
        steps.emplace_back(pressF5);
        steps.emplace_back([&reloads] { reloads += reloaded() ? 1 : 0; });
    }
    return steps;
}
} // namespace

class Reload : public PlacementFixture {
protected:
    void SetUp() override {
        PlacementFixture::SetUp();
        storeSetting(KEY_FIRST_TIME_RUN, QStringLiteral("false"));
        installProgramHooks();
    }
    // One planet window shown, its hidden about window, one running set of timers.
    void expectOneOfEverything(const char* when) {
        const WindowCount windows = countWindows();
        EXPECT_EQ(windows.planetWindows, 2) << when;
        EXPECT_EQ(windows.shown, 1) << when;
        EXPECT_EQ(fw::formRegistry().Count(), 2) << when;
        EXPECT_EQ(frmTimerForm::instances(), 1) << when;
        EXPECT_TRUE(frmTimer().rotationTimer.Enabled()) << when;
        EXPECT_TRUE(frmTimer().settingsTimer.Enabled()) << when;
        EXPECT_FALSE(frmTimer().revealWidgetTimer.Enabled()) << when;
    }
};

TEST_F(Reload, QuitWritesThePositionEvenWhenUnmovedThenEnds) {
    placeForm({412, -8});
    configureTimers();
    Form_Unload();
    EXPECT_TRUE(settingsText().contains(QStringLiteral("maximiseFormX= 412")));
    EXPECT_TRUE(settingsText().contains(QStringLiteral("maximiseFormY=-8")));
    EXPECT_EQ(gblMaximiseFormX, QStringLiteral(" 412"));
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(fMain->planetForm(), nullptr);
    EXPECT_EQ(planetWidget, nullptr);
    EXPECT_EQ(frmTimerForm::instances(), 0) << "no tick can come after the end";
    EXPECT_TRUE(boxTexts().isEmpty());
}

TEST_F(Reload, TearingDownReleasesEveryFormAndEndsOnlyWhenAsked) {
    for (const bool endItAll : {false, true}) {
        createFormOnCurrentDisplay();
        configureTimers();
        programEnds = 0;
        unloadAllForms(endItAll);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(programEnds, endItAll ? 1 : 0);
        EXPECT_EQ(fw::formRegistry().Count(), 0) << endItAll;
        EXPECT_EQ(countWindows().planetWindows, 0) << endItAll;
        EXPECT_EQ(frmTimerForm::instances(), 0) << endItAll;
        EXPECT_EQ(planetWidget, nullptr);
        EXPECT_NE(fMain, nullptr) << "the host survives";
    }
    EXPECT_TRUE(boxTexts().isEmpty());
}

TEST_F(Reload, AReloadReturnsToTheRunningLoopInsteadOfStartingASecond) {
    bool returned = false;
    bool returnedBeforeNextEvent = false;
    ASSERT_TRUE(runAsEvents({[&] {
                                 reloadWidget();
                                 returned = true;
                             },
                             [&] { returnedBeforeNextEvent = returned; }}));
    EXPECT_TRUE(returnedBeforeNextEvent);
    expectOneOfEverything("after one reload");
    EXPECT_TRUE(boxTexts().isEmpty());
}

TEST_F(Reload, F5TwiceGivesOneWindowAndOneSetOfTimers) {
    int reloads = 0;
    ASSERT_TRUE(runAsEvents(pressesOfF5(2, reloads)));
    EXPECT_EQ(reloads, 2);
    expectOneOfEverything("after F5 twice");
}

TEST_F(Reload, AReloadWhileHiddenShowsTheWidgetAgain) {
    storeSetting(KEY_OPACITY, QStringLiteral("60"));
    gblOpacity = QStringLiteral("60");
    hideWidgetForAWhile();
    ASSERT_EQ(storedSetting(KEY_WIDGET_HIDDEN), QStringLiteral("1"));
    int reloads = 0;
    ASSERT_TRUE(runAsEvents(pressesOfF5(1, reloads)));
    ASSERT_EQ(reloads, 1);
    EXPECT_FALSE(planetWidget->Hidden());
    EXPECT_DOUBLE_EQ(planetWidget->opacity(), 0.6);
    EXPECT_EQ(gblWidgetHidden, QStringLiteral("0"));
    EXPECT_FALSE(frmTimer().revealWidgetTimer.Enabled());
}

TEST_F(Reload, AHundredReloadsLeaveNoWindowOrTimerBehind) {
    int reloads = 0;
    ASSERT_TRUE(runAsEvents(pressesOfF5(1, reloads)));
    const WindowCount afterOne = countWindows();
    ASSERT_TRUE(runAsEvents(pressesOfF5(100, reloads)));
    EXPECT_EQ(reloads, 101);
    EXPECT_EQ(countWindows(), afterOne);
    expectOneOfEverything("after a hundred reloads");
    EXPECT_TRUE(boxTexts().isEmpty());
}

TEST_F(Reload, AHundredReloadsDoNotGrowTheHeap) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps no such count; LeakSanitizer checks instead";
#else
    int reloads = 0;
    ASSERT_TRUE(runAsEvents(pressesOfF5(5, reloads))); // caches and pictures settle
    const size_t before = mallinfo2().uordblks;
    ASSERT_TRUE(runAsEvents(pressesOfF5(100, reloads)));
    const size_t after = mallinfo2().uordblks;
    ASSERT_EQ(reloads, 105);
    // A window, a picture or a form per reload would be megabytes; what is
    // left is the allocator settling.
    EXPECT_LT(after, before + 1024 * 1024) << "grew by " << (after - before) << " bytes";
#endif
}
