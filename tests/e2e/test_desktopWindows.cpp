// The desktop-window service on a real X server with a window manager: window
// levels and taskbar presence as the window states show them, and an empty
// input shape letting clicks through to the window below, with and without a
// compositing manager.
#include "clickProbe.h"
#include "screenWait.h"
#include "sessionTest.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using e2e::ClickProbe;
using e2e::waitForLevelStates;
using e2e::XSession;

namespace {
const QString kAbove = QStringLiteral("_NET_WM_STATE_ABOVE");
const QString kBelow = QStringLiteral("_NET_WM_STATE_BELOW");
const QString kSkipTaskbar = QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR");
const QString kSkipPager = QStringLiteral("_NET_WM_STATE_SKIP_PAGER");

QStringList fSorted(QStringList list) {
    list.sort();
    return list;
}
} // namespace

using DesktopWindowsE2e = e2e::SessionTest;

TEST_F(DesktopWindowsE2e, WindowLevelShowsAsAboveOrBelowBeforeAndAfterMapping) {
    const struct {
        int levelAtStart;
        QStringList statesAtStart;
        int levelLater;
        QStringList statesLater;
    } cases[] = {
        {2, {kAbove}, 0, {kBelow}},
        {0, {kBelow}, 1, {}},
        {1, {}, 2, {kAbove}},
        {2, {kAbove}, 7, {kAbove}}, // an unknown level changes nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levelAtStart);
        ClickProbe probe(session, dir.filePath(QStringLiteral("log%1").arg(c.levelAtStart)),
                         {QStringLiteral("--level"), QString::number(c.levelAtStart)});
        ASSERT_FALSE(probe.window().isEmpty());
        EXPECT_EQ(waitForLevelStates(session, probe.window(), c.statesAtStart), c.statesAtStart);
        ASSERT_TRUE(probe.command(QStringLiteral("level %1").arg(c.levelLater)));
        EXPECT_EQ(waitForLevelStates(session, probe.window(), c.statesLater), c.statesLater);
    }
}

TEST_F(DesktopWindowsE2e, StatesSurviveHidingAndTheTaskbarCanBeUndoneWhileShown) {
    const QStringList all = fSorted({kAbove, kSkipTaskbar, kSkipPager});
    ClickProbe probe(
        session, testFile("log"),
        {QStringLiteral("--skip-taskbar"), QStringLiteral("--level"), QStringLiteral("2")});
    ASSERT_FALSE(probe.window().isEmpty());
    EXPECT_EQ(waitForLevelStates(session, probe.window(), all), all);

    // Shown again at once, while the window manager may still be letting go of
    // the hidden window.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(probe.command(QStringLiteral("hide")));
        ASSERT_TRUE(probe.command(QStringLiteral("show")));
        ASSERT_FALSE(session.waitForWindow(probe.processId()).isEmpty());
        EXPECT_EQ(waitForLevelStates(session, probe.window(), all), all);
    }

    ASSERT_TRUE(probe.command(QStringLiteral("taskbar 1")));
    EXPECT_EQ(waitForLevelStates(session, probe.window(), {kAbove}), QStringList{kAbove});
    ASSERT_TRUE(probe.command(QStringLiteral("taskbar 0")));
    EXPECT_EQ(waitForLevelStates(session, probe.window(), all), all);
}

namespace {
struct ShapeCase {
    const char* name;
    bool compositor;
    bool emptyShape;
    bool topGetsClick;
    bool topVisible; // the top window's colour shows at the click point
};

class InputShapeE2e : public ::testing::TestWithParam<ShapeCase> {};

const ShapeCase kShapeCases[] = {
    {"FullShapeTakesTheClick", false, false, true, true},
    {"EmptyShapeWithoutCompositorIsCutAway", false, true, false, false},
    {"EmptyShapeWithCompositorStaysVisible", true, true, false, true},
};
} // namespace

TEST_P(InputShapeE2e, ClickGoesToTheWindowBelowExactlyWhenTheShapeIsEmpty) {
    const ShapeCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    XSession session(c.compositor);
    ASSERT_TRUE(session.isReady()) << session.error().toStdString();
    const QStringList place{QStringLiteral("--geometry"), QStringLiteral("400x300+200+200")};
    ClickProbe below(session, dir.filePath(QStringLiteral("below")),
                     place + QStringList{QStringLiteral("--color"), QStringLiteral("#0000ff")});
    ASSERT_FALSE(below.window().isEmpty());
    QStringList topArgs = place + QStringList{QStringLiteral("--color"), QStringLiteral("#ff0000"),
                                              QStringLiteral("--level"), QStringLiteral("2")};
    if (c.emptyShape) {
        topArgs << QStringLiteral("--input-shape-empty");
    }
    ClickProbe top(session, dir.filePath(QStringLiteral("top")), topArgs);
    ASSERT_FALSE(top.window().isEmpty());

    const QPoint point(400, 350);
    const QRgb expectedColour = c.topVisible ? qRgb(255, 0, 0) : qRgb(0, 0, 255);
    QRgb seen = 0;
    EXPECT_TRUE(waitForScreen(session, dir.filePath(QStringLiteral("screen.png")),
                              [&](const QImage& shot) {
                                  seen = shot.pixel(point) & 0xffffff;
                                  return seen == (expectedColour & 0xffffff);
                              }))
        << std::hex << seen;

    ClickProbe& receiver = c.topGetsClick ? top : below;
    ClickProbe& other = c.topGetsClick ? below : top;
    // The top window's shape is set after it is mapped: a click before the
    // server has it would test nothing.
    ASSERT_TRUE(session.clickOn(receiver.window(), point));
    EXPECT_EQ(receiver.presses(1), QStringList{QStringLiteral("400 350 1")});
    EXPECT_EQ(other.presses(1, 500), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Cases, InputShapeE2e, ::testing::ValuesIn(kShapeCases),
                         [](const auto& shapeCase) { return std::string(shapeCase.param.name); });

// Whether levels are kept is asked of the window manager (_NET_SUPPORTED):
// openbox keeps them; a manager that lists no ABOVE / BELOW, as the X window
// managers of wlroots compositors do, does not.
TEST_F(DesktopWindowsE2e, WindowLevelSupportIsAskedOfTheWindowManager) {
    ClickProbe probe(session, testFile("levels.log"), {});
    ASSERT_FALSE(probe.window().isEmpty());
    ASSERT_TRUE(probe.command(QStringLiteral("levels")));
    EXPECT_EQ(probe.outputLine(QStringLiteral("levels ")), QStringLiteral("levels 1"));
    ASSERT_EQ(
        session
            .run(QStringLiteral("xprop"),
                 {QStringLiteral("-root"), QStringLiteral("-f"), QStringLiteral("_NET_SUPPORTED"),
                  QStringLiteral("32a"), QStringLiteral("-set"), QStringLiteral("_NET_SUPPORTED"),
                  QStringLiteral("_NET_WM_STATE,_NET_WM_MOVERESIZE,_NET_CLIENT_LIST")})
            .exitCode,
        0);
    ASSERT_TRUE(probe.command(QStringLiteral("levels")));
    EXPECT_EQ(probe.outputLine(QStringLiteral("levels ")), QStringLiteral("levels 0"));
}

// A dialog is typed so before the window manager first sees it, and openbox
// places it as it places any window; the position read back is where the
// server has the window's inner area.
TEST_F(DesktopWindowsE2e, ADialogIsTypedBeforeMappingAndItsPlaceIsReadBack) {
    const QStringList geometry{QStringLiteral("--geometry"), QStringLiteral("300x200+400+300")};
    ClickProbe plain(session, testFile("plain.log"), geometry);
    ClickProbe dialog(session, testFile("dialog.log"),
                      QStringList{QStringLiteral("--dialog")} + geometry);
    ASSERT_FALSE(plain.window().isEmpty());
    ASSERT_FALSE(dialog.window().isEmpty());
    const auto type = [&](const QString& window) {
        return session
            .run(QStringLiteral("xprop"),
                 {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_WINDOW_TYPE")})
            .out;
    };
    EXPECT_TRUE(type(dialog.window()).contains(QStringLiteral("_NET_WM_WINDOW_TYPE_DIALOG")));
    EXPECT_FALSE(type(plain.window()).contains(QStringLiteral("_NET_WM_WINDOW_TYPE_DIALOG")));
    QPoint inner;
    QString answer;
    EXPECT_TRUE(e2e::waitUntil([&] {
        inner = session.innerOrigin(dialog.window());
        dialog.command(QStringLiteral("where"));
        answer = dialog.outputLine(QStringLiteral("where "));
        return inner == session.innerOrigin(plain.window()) &&
               answer == QStringLiteral("where %1 %2").arg(inner.x()).arg(inner.y());
    })) << answer.toStdString()
        << " vs " << inner.x() << "," << inner.y();
}
