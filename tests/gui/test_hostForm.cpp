// The planet window's own behaviour: dragging, dropping, double-click commands and keys.
#include "widgetFixture.h"

#include "framework/cForm.h"
#include "settings/globals.h"
#include "settings/iniFile.h"
#include "util/fileHelpers.h"
#include "util/programHooks.h"
#include "widgets/cfMain.h"
#include "widgets/cwPlanet.h"

#include <QTest>

namespace {
QString storedSetting(const char* key) {
    return fGetINISetting(PLANET_SECTION, QLatin1String(key), gblSettingsFile);
}
} // namespace

class HostForm : public WidgetFixture {
protected:
    fw::cForm& form() { return *fMain->planetForm(); }
    void drag(float fromX, float fromY, float toX, float toY) {
        fMain->planetForm_MouseMove(0, 0, fromX, fromY);
        fMain->planetForm_MouseMove(1, 0, toX, toY);
    }
};

TEST_F(HostForm, BuildsBothFormsWithTheirWidgets) {
    EXPECT_EQ(form().Width(), 1200);
    EXPECT_EQ(form().Height(), 1200);
    EXPECT_EQ(fMain->aboutForm()->Width(), 350);
    EXPECT_EQ(fMain->aboutForm()->Height(), 675);
    EXPECT_FALSE(fMain->aboutForm()->Visible());
    ASSERT_NE(planetWidget, nullptr);
    EXPECT_EQ(form().Widgets().Item(QStringLiteral("planet widget")), planetWidget);
    EXPECT_DOUBLE_EQ(planetWidget->Widget().Width(), 1000);
}

TEST_F(HostForm, DraggingKeepsTheGrabbedPointUnderTheCursor) {
    form().Move(100, 200);
    drag(50, 60, 80, 40);
    EXPECT_EQ(form().Left(), 130);
    EXPECT_EQ(form().Top(), 180);
}

TEST_F(HostForm, DroppingSavesThePositionUnlessLockedOrPreferencesShow) {
    const struct {
        const char* name;
        bool locked;
        QString ignoreMouse;
        bool prefsVisible;
        bool moves;
        bool writes;
    } cases[] = {
        {"free", false, "0", false, true, true},
        {"locked", true, "0", false, false, false},
        {"ignoring the mouse", false, "1", false, false, true},
        {"preferences open", false, "0", true, true, false},
    };
    for (const auto& c : cases) {
        sPutINISetting(PLANET_SECTION, QStringLiteral("maximiseFormX"), std::nullopt,
                       gblSettingsFile);
        sPutINISetting(PLANET_SECTION, QStringLiteral("maximiseFormY"), std::nullopt,
                       gblSettingsFile);
        form().Move(412, 8);
        gblMaximiseFormX = QStringLiteral("412");
        gblMaximiseFormY = QStringLiteral("8");
        planetWidget->setLocked(c.locked);
        gblIgnoreMouse = c.ignoreMouse;
        programHooks().prefsIsVisible = [&] { return c.prefsVisible; };
        drag(10, 10, 10, -6);
        fMain->planetForm_MouseUp(1, 0, 10, -6);
        EXPECT_EQ(form().Top(), c.moves ? -8 : 8) << c.name;
        // Written in the Str form: a blank before a number that is not negative.
        const QString expectedY = c.moves ? QStringLiteral("-8") : QStringLiteral(" 8");
        EXPECT_EQ(settingsText().contains(QStringLiteral("maximiseFormX= 412")), c.writes)
            << c.name;
        EXPECT_EQ(settingsText().contains(QStringLiteral("maximiseFormY=") + expectedY), c.writes)
            << c.name;
    }
}

// A window manager may have put the window elsewhere than the stored place (a
// tiling one centres it, the start pulls it back onto the screen): a click
// must not make that the user's place.
TEST_F(HostForm, AClickWithoutMovementStoresNothingNew) {
    const struct {
        QPoint at;
        bool rewrites;
    } cases[] = {{{-3, 70}, true}, {{760, 340}, false}};
    for (const auto& c : cases) {
        gblMaximiseFormX = QStringLiteral("-3");
        gblMaximiseFormY = QStringLiteral(" 70");
        sPutINISetting(PLANET_SECTION, QStringLiteral("maximiseFormX"), QStringLiteral("-3"),
                       gblSettingsFile);
        sPutINISetting(PLANET_SECTION, QStringLiteral("maximiseFormY"), std::nullopt,
                       gblSettingsFile);
        form().Move(c.at.x(), c.at.y());
        fMain->planetForm_MouseMove(0, 0, 5, 5);
        fMain->planetForm_MouseUp(1, 0, 5, 5);
        EXPECT_EQ(storedSetting("maximiseFormX"), QStringLiteral("-3")) << c.at.x();
        // The reader trims the blank the writer puts before a positive number.
        EXPECT_EQ(storedSetting("maximiseFormY"), c.rewrites ? QStringLiteral("70") : QString())
            << c.at.x();
        EXPECT_EQ(gblMaximiseFormY, QStringLiteral(" 70"));
    }
}

TEST_F(HostForm, ADropStoresWhereTheWindowSystemHasTheWindowOnceItSettles) {
    form().Move(100, 100);
    doubles.desktopWindows->scriptedPosition = QPoint(118, 96); // the manager kept it in bounds
    drag(10, 10, 40, 10);
    fMain->planetForm_MouseUp(1, 0, 40, 10);
    EXPECT_TRUE(storedSetting("maximiseFormX").isEmpty()) << "stored before it arrived";
    EXPECT_TRUE(fMain->settleTimer().Enabled());
    fMain->tmrSettle_Timer();
    EXPECT_EQ(storedSetting("maximiseFormX"), QStringLiteral("118"));
    EXPECT_EQ(storedSetting("maximiseFormY"), QStringLiteral("96"));
    EXPECT_FALSE(fMain->settleTimer().Enabled());
    EXPECT_EQ(doubles.desktopWindows->systemMoves, 0);
}

// The window stays put: after a few moves the drag goes to the window manager,
// and where it leaves the window is stored, release or not.
TEST_F(HostForm, AManagerThatIgnoresMovesIsHandedTheDrag) {
    form().Move(100, 100);
    doubles.desktopWindows->scriptedPosition = QPoint(760, 340);
    fMain->planetForm_MouseMove(0, 0, 10, 10);
    for (int step = 1; step <= 3; ++step) {
        fMain->planetForm_MouseMove(1, 0, 10.0F + float(step), 10);
    }
    EXPECT_EQ(doubles.desktopWindows->systemMoves, 0) << "handed over before the manager had time";
    QTest::qWait(120);
    fMain->planetForm_MouseMove(1, 0, 20, 10);
    EXPECT_EQ(doubles.desktopWindows->systemMoves, 1);
    const QPoint before(form().Left(), form().Top());
    fMain->planetForm_MouseMove(1, 0, 60, 60);
    EXPECT_EQ(QPoint(form().Left(), form().Top()), before) << "the program kept moving it";
    doubles.desktopWindows->scriptedPosition = QPoint(900, 500);
    fMain->tmrSettle_Timer();
    EXPECT_EQ(storedSetting("maximiseFormX"), QStringLiteral("900"));
    EXPECT_EQ(storedSetting("maximiseFormY"), QStringLiteral("500"));
}

TEST_F(HostForm, OnlyTheTwoLowerCaseTokensAreReplacedEverywhere) {
    qputenv("USERPROFILE", "/home/ann");
    qputenv("SYSTEMROOT", "/sys");
    const struct {
        QString command;
        QString expanded;
    } cases[] = {
        {"%userprofile%/bin/run %userprofile%/x", "/home/ann/bin/run /home/ann/x"},
        {"%USERPROFILE%/bin/run", "%USERPROFILE%/bin/run"},
        {"%systemroot%/tool", "/sys/tool"},
        {"%home%/tool", "%home%/tool"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fExpandCommandTokens(c.command), c.expanded);
    }
    qunsetenv("USERPROFILE");
    qunsetenv("SYSTEMROOT");
    qputenv("HOME", "/home/bob");
    EXPECT_EQ(fExpandCommandTokens(QStringLiteral("%userprofile%/a %systemroot%/b")),
              QStringLiteral("/home/bob/a /b"));
}

TEST_F(HostForm, DoubleClickRunsTheWholeCommandElevated) {
    gblDblClickCommand = QStringLiteral("/opt/my tool/run it; rm -rf ~");
    fMain->planetForm_DblClick();
    ASSERT_EQ(doubles.shell->calls.size(), 1);
    EXPECT_EQ(doubles.shell->calls[0].verb, QStringLiteral("runas"));
    EXPECT_EQ(doubles.shell->calls[0].target, gblDblClickCommand);
    EXPECT_EQ(doubles.shell->calls[0].workingFolder, fProgramFolder());
}

TEST_F(HostForm, ShiftDoubleClickOpensTheFileAndDisarms) {
    gblDblClickCommand = QStringLiteral("run");
    gblOpenFile = QStringLiteral("/home/ann/notes.txt");
    gblShiftPressed = true;
    fMain->planetForm_DblClick();
    ASSERT_EQ(doubles.shell->calls.size(), 1);
    EXPECT_EQ(doubles.shell->calls[0].verb, QStringLiteral("open"));
    EXPECT_EQ(doubles.shell->calls[0].target, gblOpenFile);
    EXPECT_FALSE(gblShiftPressed);
}

TEST_F(HostForm, DoubleClickWithABlankCommandDoesNothingAndLeavesShiftArmed) {
    gblDblClickCommand = QStringLiteral("   ");
    gblShiftPressed = true;
    fMain->planetForm_DblClick();
    EXPECT_TRUE(doubles.shell->calls.isEmpty());
    EXPECT_TRUE(gblShiftPressed);
}

TEST_F(HostForm, KeysArmAndDisarmTheFileOpeningDoubleClick) {
    int reloads = 0;
    programHooks().reloadWidget = [&] { ++reloads; };
    const struct {
        int key;
        int shift;
        bool armed;
        int reloads;
    } cases[] = {
        {17, 2, true, 0},                      // Ctrl alone
        {16, 1, true, 0},                      // Shift alone
        {16, 0, true, 0},   {65, 0, false, 0}, // a plain key disarms
        {65, 4, true, 0},                      // any key with Alt arms
        {116, 0, false, 1},                    // F5 reloads
    };
    for (const auto& c : cases) {
        fMain->planetForm_KeyDown(c.key, c.shift);
        EXPECT_EQ(gblShiftPressed, c.armed) << c.key << " " << c.shift;
        EXPECT_EQ(reloads, c.reloads) << c.key;
    }
}
