// The planet window's own behaviour: dragging, dropping, double-click commands and keys.
#include "widgetFixture.h"

#include "framework/cForm.h"
#include "settings/globals.h"
#include "settings/iniFile.h"
#include "util/fileHelpers.h"
#include "util/programHooks.h"
#include "widgets/cfMain.h"
#include "widgets/cwPlanet.h"

#include "unit/settingsFixture.h"
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {
using settingstest::ScopedEnv;

// This reads the key straight from the settings file's planet section, so checks see what was
// written rather than the globals. The reader trims a leading blank.
QString storedSetting(const char* key) {
    return fGetINISetting(PLANET_SECTION, QLatin1String(key), gblSettingsFile);
}
} // namespace

class HostForm : public WidgetFixture {
protected:
    fw::cForm& form() { return *fMain->planetForm(); }
    // A move with button 0 sets the grab point, and a move with button 1 drags the window by the
    // cursor's change. No release is sent, so each test calls MouseUp itself.
    void drag(float fromX, float fromY, float toX, float toY) {
        fMain->planetForm_MouseMove(0, 0, fromX, fromY);
        fMain->planetForm_MouseMove(1, 0, toX, toY);
    }
};

TEST_F(HostForm, BuildsBothFormsAndThePlanetAtItsLargestFitsItsForm) {
    EXPECT_FALSE(fMain->aboutForm()->Visible());
    ASSERT_NE(planetWidget, nullptr);
    EXPECT_EQ(form().Widgets().Item(QStringLiteral("planet widget")), planetWidget);
    useSolidPicture(QStringLiteral("planet"), Qt::red);
    planetWidget->setOpacity(1.0);
    // At this zoom the picture's bottom-right pixel is opaque, while the whole last row and last
    // column of the form stay fully transparent.
    planetWidget->setZoom(1.2); // the largest
    const QImage drawn = renderPlanetForm();
    ASSERT_EQ(drawn.size(), QSize(form().Width(), form().Height()));
    // The bottom-right corner of the picture is inside, and the form's edges stay clear.
    EXPECT_EQ(qAlpha(drawn.pixel(700, 714)), 255);
    for (int i = 0; i < drawn.width(); ++i) {
        ASSERT_EQ(qAlpha(drawn.pixel(i, drawn.height() - 1)), 0) << i;
        ASSERT_EQ(qAlpha(drawn.pixel(drawn.width() - 1, i)), 0) << i;
    }
}

// Worked example for "free": the cursor goes from (10,10) to (10,-6), a change of (0,-16), so
// (412,8) becomes (412,-8), stored as " 412" and "-8". For the grab case, (100,200) plus (30,-20)
// gives (130,180).
TEST_F(HostForm, ADragMovesWithTheCursorAndTheDropStoresThePlaceUnlessLockedOrPreferencesShow) {
    const struct {
        const char* name;
        QPoint start;
        QPointF from;
        QPointF to;
        bool locked;
        QString ignoreMouse;
        bool prefsVisible;
        QPoint end;
        // As written, in the Str form: a blank before a number that is not
        // negative; nullptr: nothing written.
        const char* storedX;
        const char* storedY;
    } cases[] = {
        {"free", {412, 8}, {10, 10}, {10, -6}, false, "0", false, {412, -8}, " 412", "-8"},
        {"the grabbed point stays under the cursor",
         {100, 200},
         {50, 60},
         {80, 40},
         false,
         "0",
         false,
         {130, 180},
         " 130",
         " 180"},
        {"a click without movement",
         {-3, 70},
         {5, 5},
         {5, 5},
         false,
         "0",
         false,
         {-3, 70},
         "-3",
         " 70"},
        {"locked", {412, 8}, {10, 10}, {10, -6}, true, "0", false, {412, 8}, nullptr, nullptr},
        {"ignoring the mouse",
         {412, 8},
         {10, 10},
         {10, -6},
         false,
         "1",
         false,
         {412, 8},
         " 412",
         " 8"},
        {"preferences open",
         {412, 8},
         {10, 10},
         {10, -6},
         false,
         "0",
         true,
         {412, -8},
         nullptr,
         nullptr},
    };
    // Both keys are removed before each case, so anything found afterwards was written by that
    // case alone.
    for (const auto& c : cases) {
        for (const char* key : {"maximiseFormX", "maximiseFormY"}) {
            sPutINISetting(PLANET_SECTION, QLatin1String(key), std::nullopt, gblSettingsFile);
        }
        // The window starts where the stored place puts it.
        gblMaximiseFormX = QString::number(c.start.x());
        gblMaximiseFormY = QString::number(c.start.y());
        // The window is placed at the stored place, so "a click without movement" counts as being
        // where the user put it.
        form().Move(c.start.x(), c.start.y());
        // A locked widget neither moves nor stores. Ignoring the mouse keeps the window still but
        // stores its place again. Open preferences let the window move but store nothing.
        planetWidget->setLocked(c.locked);
        gblIgnoreMouse = c.ignoreMouse;
        programHooks().prefsIsVisible = [&] { return c.prefsVisible; };
        drag(static_cast<float>(c.from.x()), static_cast<float>(c.from.y()),
             static_cast<float>(c.to.x()), static_cast<float>(c.to.y()));
        fMain->planetForm_MouseUp(1, 0, static_cast<float>(c.to.x()), static_cast<float>(c.to.y()));
        EXPECT_EQ(QPoint(form().Left(), form().Top()), c.end) << c.name;
        // A null stored value means neither key may appear in the file at all.
        if (!c.storedX) {
            EXPECT_FALSE(settingsText().contains(QStringLiteral("maximiseForm"))) << c.name;
            continue;
        }
        EXPECT_TRUE(
            settingsText().contains(QStringLiteral("maximiseFormX=") + QLatin1String(c.storedX)))
            << c.name;
        EXPECT_TRUE(
            settingsText().contains(QStringLiteral("maximiseFormY=") + QLatin1String(c.storedY)))
            << c.name;
        // The global keeps the writer's blank-prefixed form, while the file value read back is
        // trimmed.
        EXPECT_EQ(gblMaximiseFormX, QLatin1String(c.storedX)) << c.name;
        EXPECT_EQ(storedSetting("maximiseFormY"), QLatin1String(c.storedY).trimmed()) << c.name;
    }
}

// A window manager may have put the window elsewhere than the stored place (a
// tiling one centres it, the start pulls it back onto the screen): a click
// must not make that the user's place.
TEST_F(HostForm, AClickWithoutMovementStoresNothingNew) {
    // At the stored place (-3,70) a click writes Y back as "70". At (760,340) the click writes
    // nothing, so Y stays absent.
    const struct {
        QPoint at;
        bool rewrites;
    } cases[] = {{{-3, 70}, true}, {{760, 340}, false}};
    for (const auto& c : cases) {
        gblMaximiseFormX = QStringLiteral("-3");
        gblMaximiseFormY = QStringLiteral(" 70");
        // X is stored and Y is removed, so a rewrite shows up as Y reappearing.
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
        // The global keeps its blank-prefixed form whether or not the file was rewritten.
        EXPECT_EQ(gblMaximiseFormY, QStringLiteral(" 70"));
    }
}

// The program's own drag would leave the window at (130,100). The drop stores nothing yet and arms
// the settle timer. Its tick stores the window system's (118,96), stops the timer and hands
// nothing to the manager.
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
    // The scripted position ignores every move. Three quick moves do not hand the drag over; only
    // a move after the 120 ms wait does. The settle tick then stores the manager's (900,500)
    // without any MouseUp.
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

// Only %userprofile% and %systemroot% written in lower case are replaced, each at every
// occurrence. %USERPROFILE% and %home% stay as literal text.
TEST_F(HostForm, OnlyTheTwoLowerCaseTokensAreReplacedEverywhere) {
    const ScopedEnv profile("USERPROFILE", "/home/ann");
    const ScopedEnv systemRoot("SYSTEMROOT", "/sys");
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
}

// Without USERPROFILE the profile token takes HOME. Without SYSTEMROOT that token becomes empty,
// so "%systemroot%/b" expands to "/b".
TEST_F(HostForm, WithoutAProfileTheProfileTokenIsTheHomeFolder) {
    const ScopedEnv profile("USERPROFILE", std::nullopt);
    const ScopedEnv systemRoot("SYSTEMROOT", std::nullopt);
    const ScopedEnv home("HOME", "/home/bob");
    EXPECT_EQ(fExpandCommandTokens(QStringLiteral("%userprofile%/a %systemroot%/b")),
              QStringLiteral("/home/bob/a /b"));
}

// The whole expanded text, blanks and semicolon included, goes as one target with the runas verb.
// It is not split into a program and arguments.
TEST_F(HostForm, DoubleClickRunsTheWholeExpandedCommandElevated) {
    const ScopedEnv profile("USERPROFILE", "/home/ann");
    gblDblClickCommand = QStringLiteral("%userprofile%/my tool/run it; rm -rf ~");
    fMain->planetForm_DblClick(0);
    ASSERT_EQ(doubles.shell->calls.size(), 1);
    EXPECT_EQ(doubles.shell->calls[0].verb, QStringLiteral("runas"));
    EXPECT_EQ(doubles.shell->calls[0].target, QStringLiteral("/home/ann/my tool/run it; rm -rf ~"));
    EXPECT_EQ(doubles.shell->calls[0].workingFolder, fProgramFolder());
}

// With shift 1 the file is opened with "open" whatever the command holds. With no file, no shell
// call is made at all.
TEST_F(HostForm, ShiftDoubleClickOpensTheFileWithOrWithoutACommand) {
    const struct {
        const char* command;
        const char* openFile;
        QStringList opened;
    } cases[] = {
        {"run", "/home/ann/notes.txt", {"/home/ann/notes.txt"}},
        {"", "/home/ann/notes.txt", {"/home/ann/notes.txt"}},
        {"   ", "/home/ann/notes.txt", {"/home/ann/notes.txt"}},
        {"run", "", {}}, // no file: nothing opens, and the command does not run
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " / " + c.openFile);
        doubles.shell->calls.clear();
        gblDblClickCommand = QLatin1String(c.command);
        gblOpenFile = QLatin1String(c.openFile);
        fMain->planetForm_DblClick(1);
        QStringList opened;
        for (const auto& call : doubles.shell->calls) {
            EXPECT_EQ(call.verb, QStringLiteral("open"));
            opened << call.target;
        }
        EXPECT_EQ(opened, c.opened);
    }
}

// What the double-click does is read from the double-click itself: a Shift
// pressed while another window had the keyboard still counts, and a Shift
// pressed on the planet earlier (Shift+F10 for the menu) no longer does.
TEST_F(HostForm, TheDoubleClickReadsShiftFromItselfAlone) {
    // Both are set, so the verb shows which path ran: "open" is the shift path and "runas" is the
    // command.
    gblDblClickCommand = QStringLiteral("/opt/tools/run-me");
    gblOpenFile = QStringLiteral("/home/ann/notes.txt");
    QWidget* window = form().window();
    const QPoint onThePlanet(150, 150);
    const struct {
        const char* name;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keysBefore;
        Qt::KeyboardModifiers onTheDoubleClick;
        const char* verb;
    } cases[] = {
        {"Shift held before the planet had the keyboard", {}, Qt::ShiftModifier, "open"},
        {"an earlier Shift+F10, then a plain double-click",
         {{Qt::Key_F10, Qt::ShiftModifier}},
         Qt::NoModifier,
         "runas"},
        {"Shift pressed on the planet and let go",
         {{Qt::Key_Shift, Qt::ShiftModifier}},
         Qt::NoModifier,
         "runas"},
        {"Shift on the double-click after a plain key",
         {{Qt::Key_A, Qt::NoModifier}},
         Qt::ShiftModifier,
         "open"},
        {"Ctrl on the double-click", {}, Qt::ControlModifier, "runas"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        doubles.shell->calls.clear();
        // The keys reach the window before the double-click. Only the modifiers on the
        // double-click itself decide the path, and Ctrl alone does not count as Shift.
        for (const auto& [key, modifiers] : c.keysBefore) {
            QTest::keyClick(window, key, modifiers);
        }
        QTest::mouseDClick(window, Qt::LeftButton, c.onTheDoubleClick, onThePlanet);
        ASSERT_EQ(doubles.shell->calls.size(), 1);
        EXPECT_EQ(doubles.shell->calls[0].verb, QLatin1String(c.verb));
    }
}

// What reaches the system is what the box shows: a command or file holding a
// control character is neither run nor opened, and the user is told which.
TEST_F(HostForm, ACommandOrFileHoldingAControlCharacterIsRefusedWithAMessage) {
    // The expected code is four upper-case hex digits after "U+". For example, 0x1b formats as
    // "001b", then upper-cases to "U+001B".
    const char16_t controls[] = {u'\0', u'\x01', u'\n', u'\x1b', u'\x7f'};
    for (const char16_t control : controls) {
        for (const int shift : {0, 1}) {
            SCOPED_TRACE(std::to_string(int(control)) + (shift ? " file" : " command"));
            doubles.shell->calls.clear();
            doubles.messageBox->calls.clear();
            // The same text goes in both globals, so each pass tests whichever one the shift value
            // picks.
            const QString text =
                QStringLiteral("/usr/bin/xterm") + QChar(control) + QStringLiteral(" -e x");
            gblDblClickCommand = text;
            gblOpenFile = text;
            fMain->planetForm_DblClick(shift);
            EXPECT_TRUE(doubles.shell->calls.isEmpty()) << "started anyway";
            ASSERT_EQ(doubles.messageBox->calls.size(), 1);
            const QString said = doubles.messageBox->calls[0].text;
            EXPECT_TRUE(said.contains(QStringLiteral("control character"))) << said.toStdString();
            EXPECT_TRUE(said.contains(
                QStringLiteral("U+%1").arg(int(control), 4, 16, QLatin1Char('0')).toUpper()))
                << said.toStdString();
        }
    }
}

// Another user who can change the settings can choose the command: it is not
// run with elevated rights then, and the box names the path to tighten.
TEST_F(HostForm, TheCommandIsNotRunElevatedWhileOthersCanChangeTheSettings) {
    // A group or other write bit on the file (0666, 0620) names the file. A write bit on the
    // folder (0777, 0770) names the folder. With 0644 and 0755 the command runs with no box.
    gblDblClickCommand = QStringLiteral("/opt/tools/run-me");
    const QString file = gblSettingsFile;
    const QString folder = QFileInfo(file).absolutePath();
    const struct {
        mode_t fileMode;
        mode_t folderMode;
        const char* openPath; // nullptr: the command runs
    } cases[] = {
        {0666, 0700, "file"},   {0620, 0700, "file"},  {0600, 0777, "folder"},
        {0600, 0770, "folder"}, {0644, 0755, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.openPath ? c.openPath : "neither");
        ASSERT_EQ(chmod(QFile::encodeName(file).constData(), c.fileMode), 0);
        ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), c.folderMode), 0);
        doubles.shell->calls.clear();
        doubles.messageBox->calls.clear();
        fMain->planetForm_DblClick(0);
        if (!c.openPath) {
            EXPECT_EQ(doubles.shell->calls.size(), 1);
            EXPECT_TRUE(doubles.messageBox->calls.isEmpty());
            continue;
        }
        EXPECT_TRUE(doubles.shell->calls.isEmpty()) << "run elevated anyway";
        ASSERT_EQ(doubles.messageBox->calls.size(), 1);
        // The box must hold the full path of the file or folder, followed by a comma.
        const QString named = QLatin1String(c.openPath) == QLatin1String("file") ? file : folder;
        EXPECT_TRUE(doubles.messageBox->calls[0].text.contains(named + QLatin1Char(',')))
            << doubles.messageBox->calls[0].text.toStdString();
    }
}

// The prompt's refusals, and a prompt that is not there, are said in a box as
// the other failed opens are; a command that ran says nothing.
TEST_F(HostForm, AnElevatedRunThatDidNotHappenIsSaid) {
    // With no failure the command runs and shows no box. NoPrompt must mention pkexec, and
    // Dismissed and Refused must use their own words.
    gblDblClickCommand = QStringLiteral("/opt/tools/run-me");
    const struct {
        std::optional<platform::RunAsFailure> failure;
        const char* said; // nullptr: no box
    } cases[] = {
        {std::nullopt, nullptr},
        {platform::RunAsFailure::NoPrompt, "pkexec"},
        {platform::RunAsFailure::Dismissed, "dismissed"},
        {platform::RunAsFailure::Refused, "refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said ? c.said : "ran");
        doubles.messageBox->calls.clear();
        doubles.shell->runAsFailure = c.failure;
        fMain->planetForm_DblClick(0);
        ASSERT_EQ(doubles.messageBox->calls.size(), c.said ? 1 : 0);
        if (c.said) {
            EXPECT_TRUE(doubles.messageBox->calls[0].text.contains(QLatin1String(c.said)))
                << doubles.messageBox->calls[0].text.toStdString();
        }
    }
}

// A file that could not be opened is said once the opener has answered.
TEST_F(HostForm, AFileThatCouldNotBeOpenedIsSaid) {
    // The shell double reports failure, so exactly one box must name the file.
    gblOpenFile = QStringLiteral("/home/ann/notes.txt");
    doubles.shell->result = false;
    fMain->planetForm_DblClick(1);
    ASSERT_EQ(doubles.messageBox->calls.size(), 1);
    EXPECT_TRUE(doubles.messageBox->calls[0].text.contains(gblOpenFile));
}

// With shift 0 only the command path is taken, and a blank command means no shell call, even
// though a file is set.
TEST_F(HostForm, DoubleClickWithABlankCommandDoesNothing) {
    gblDblClickCommand = QStringLiteral("   ");
    gblOpenFile = QStringLiteral("/home/ann/notes.txt");
    fMain->planetForm_DblClick(0);
    EXPECT_TRUE(doubles.shell->calls.isEmpty());
}

// Only key 116 reloads, with shift 0 or 1. The counter is never reset, so the expected counts
// climb from 1 to 2.
TEST_F(HostForm, F5ReloadsAndNoOtherKeyDoes) {
    int reloads = 0;
    programHooks().reloadWidget = [&] { ++reloads; };
    const struct {
        int key;
        int shift;
        int reloads;
    } cases[] = {
        {16, 1, 0}, {17, 2, 0}, {65, 0, 0}, {65, 1, 0}, {116, 0, 1}, {116, 1, 2},
    };
    for (const auto& c : cases) {
        fMain->planetForm_KeyDown(c.key, c.shift);
        EXPECT_EQ(reloads, c.reloads) << c.key << " " << c.shift;
    }
}

// close() returning false means the window's close is refused and handed to formUnload once, so
// the window stays visible. The about panel's close is accepted and only hides it, with no further
// unload.
TEST_F(HostForm, TheWindowManagersCloseEndsTheWidgetAsCloseWidgetDoes) {
    int unloads = 0;
    programHooks().formUnload = [&] { ++unloads; };
    form().Show();
    EXPECT_FALSE(form().window()->close()) << "Close Widget, not Qt, takes the window away";
    EXPECT_EQ(unloads, 1);
    EXPECT_TRUE(form().Visible());

    // The about panel, which has nothing to save, is only put away.
    fMain->aboutForm()->Show();
    EXPECT_TRUE(fMain->aboutForm()->window()->close());
    EXPECT_FALSE(fMain->aboutForm()->Visible());
    EXPECT_EQ(unloads, 1);
}
