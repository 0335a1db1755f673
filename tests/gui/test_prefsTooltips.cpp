// The preferences window's help: plain tooltips switched by enableTooltips at
// load and after Save, one balloon window for the frames the pointer moves
// over, and the two hover effects.
#include "prefsFixture.h"

#include "prefs/help/balloonHelp.h"
#include "prefs/help/prefsTooltips.h"
#include "settings/globals.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>

namespace {

// A point of the control's own area, not covered by any of its children.
QPointF fBarePoint(const QWidget& control) {
    // Probes every second pixel from (1,1) and returns the first point where childAt finds no
    // child, so the event lands on the control itself rather than on something inside it.
    for (int y = 1; y < control.height(); y += 2) {
        for (int x = 1; x < control.width(); x += 2) {
            if (!control.childAt(x, y)) {
                return QPointF(x, y);
            }
        }
    }
    // A control wholly covered by children records a failure without stopping the test and falls
    // back to the origin point.
    ADD_FAILURE() << control.objectName().toStdString() << " has no bare point";
    return {};
}

// Sends a button-less MouseMove straight to the control at its bare point, with the global
// position mapped from it. sendEvent delivers it synchronously, so the control's hover handling
// has run by the time this returns.
void moveOver(QWidget& control) {
    const QPointF at = fBarePoint(control);
    QMouseEvent move(QEvent::MouseMove, at, control.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&control, &move);
}

// Counts the top-level windows that are BalloonTip instances. This shows whether exactly one
// balloon exists, or none once the window is unloaded.
int balloonWindows() {
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        count += dynamic_cast<BalloonTip*>(window) != nullptr ? 1 : 0;
    }
    return count;
}

} // namespace

class PrefsTooltips : public PrefsFixture {
protected:
    QWidget& named(const char* name) {
        return *fNamedControl(prefsForm().controls(), QString::fromUtf8(name));
    }
};

TEST_F(PrefsTooltips, PlainTooltipsFollowEnableTooltipsAtLoadAndAfterSave) {
    // Both the settings text and the reload below go through gblEnableTooltips. After Save it
    // holds "0", so the reload also leaves the switched tooltips empty.
    useSettings("enableTooltips=1\r\n");
    load();
    EXPECT_EQ(named("imgConfig").toolTip(), "Opens the configuration tab");
    EXPECT_EQ(named("btnCancel").toolTip(), "Close the utility");
    EXPECT_EQ(named("txtDblClickCommand").toolTip(),
              "Enter a Linux command for the gauge to operate when double-clicked.");
    EXPECT_TRUE(named("imgAboutClicked").toolTip().isEmpty()) << "never touched";

    control<QCheckBox>("chkEnableTooltips").setChecked(false);
    control<QPushButton>("btnSave").click();
    EXPECT_EQ(gblEnableTooltips, "0");
    EXPECT_TRUE(named("imgConfig").toolTip().isEmpty());
    EXPECT_TRUE(named("btnCancel").toolTip().isEmpty());
    EXPECT_EQ(named("lblWindow").toolTip(), "Opens the Window tab") << "kept when off";
    EXPECT_TRUE(named("cmbAspectHiddenLabel").toolTip().startsWith("Tablets only."));
    EXPECT_EQ(named("lblGitHub").toolTip(), "Double Click to visit github") << "design tooltip";
    EXPECT_TRUE(doubles.messageBox->calls.isEmpty()) << "every control of the table exists";

    unloadPrefsForm();
    load();
    EXPECT_TRUE(named("imgConfig").toolTip().isEmpty()) << "off at the next load too";
}

TEST_F(PrefsTooltips, OneBalloonWindowFollowsThePointerAcrossFrames) {
    useSettings("enableTooltips=1\r\nenableBalloonTooltips=1\r\n");
    load();
    prefsForm().show();
    moveOver(named("fraGeneralInner"));
    // A QPointer turns null when its BalloonTip is destroyed. The later EXPECT_FALSE(first)
    // therefore proves the balloon was deleted and replaced, not retitled.
    const QPointer<BalloonTip> first = prefsBalloonHelp().balloon();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->title(), "Help on Essential Configuration");
    for (int move = 0; move < 3; ++move) {
        moveOver(named("fraGeneralInner"));
    }
    EXPECT_EQ(prefsBalloonHelp().balloon(), first.data()) << "moving within never rebuilds";

    moveOver(named("fraGeneral"));
    EXPECT_FALSE(first) << "the outer frame is another control";
    ASSERT_TRUE(prefsBalloonHelp().balloon());
    EXPECT_EQ(balloonWindows(), 1);

    unloadPrefsForm();
    EXPECT_EQ(prefsBalloonHelp().balloon(), nullptr);
    EXPECT_EQ(balloonWindows(), 0);
}

TEST_F(PrefsTooltips, EachFrameAsksOnlyWhileItsOwnSwitchIsOn) {
    // Plain tooltips are off and balloons on, so each row shows only whether the pointer over that
    // control builds a balloon.
    useSettings("enableTooltips=0\r\nenableBalloonTooltips=1\r\n");
    load();
    const struct {
        const char* control;
        bool balloon;
    } cases[] = {{"fraGeneralInner", true},  {"fraFontsInner", true},
                 {"fraPositionInner", true}, {"txtPrefsFontCurrentSize", true},
                 {"fraConfigInner", false},  {"fraPosition", false},
                 {"fraWindowInner", false},  {"chkEnableResizing", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        // Clears any balloon from the previous row, so a balloon left behind cannot pass for one
        // built by this move.
        DestroyToolTip();
        moveOver(named(c.control));
        EXPECT_EQ(prefsBalloonHelp().balloon() != nullptr, c.balloon);
    }
}

TEST_F(PrefsTooltips, TheScrollBarCoverAndTheLinkColourFollowThePointer) {
    load();
    QWidget& cover = named("fraScrollbarCover");
    EXPECT_FALSE(cover.isHidden()) << "the bar is covered before the pointer ever comes";
    moveOver(named("fraAbout"));
    EXPECT_FALSE(cover.isHidden());
    // Mouse events of a QPlainTextEdit reach its viewport, not the edit itself, so the move is
    // sent there.
    moveOver(*static_cast<QPlainTextEdit&>(named("txtAboutText")).viewport());
    EXPECT_TRUE(cover.isHidden());
    moveOver(prefsForm());
    EXPECT_FALSE(cover.isHidden());
    moveOver(cover);
    EXPECT_TRUE(cover.isHidden());

    // Reads the label's WindowText colour afresh on each call, reflecting the last hover.
    const auto linkColour = [&] {
        return named("lblGitHub").palette().color(QPalette::WindowText);
    };
    // Over fraDefaultEditor the link takes the application's ButtonText colour; over lblGitHub
    // itself it takes Highlight.
    moveOver(named("fraDefaultEditor"));
    EXPECT_EQ(linkColour(), QApplication::palette().color(QPalette::ButtonText));
    moveOver(named("lblGitHub"));
    EXPECT_EQ(linkColour(), QApplication::palette().color(QPalette::Highlight));
}
