/*
 * Sets and clears the preferences window's tooltips and wires up its hover-driven help.
 * setPrefsTooltips walks the tab and row tables and sets or clears each built control's tooltip
 * according to the tooltips setting. watchPrefsHelp sets the design tooltips once, then registers
 * controls with a PrefsHelpWatch owned by the window. On each mouse move over a registered
 * control's own area, that watch shows a balloon, toggles the scroll bar cover or recolours the
 * link label. prefsBalloonHelp creates the single BalloonHelp on demand, and DestroyToolTip tears
 * it down.
 */
#include "prefs/help/prefsTooltips.h"

#include "prefs/help/balloonHelp.h"
#include "prefs/model/prefsControls.h"
#include "prefs/model/prefsRows.h"
#include "settings/globals.h"
#include "settings/settingFlags.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QMultiHash>
#include <QPlainTextEdit>
#include <QPointer>

namespace {
constexpr const char* WHERE = "Form planetPrefs";

bool fHelpOn(HelpSwitch controlledBy) {
    return fSettingOn(controlledBy == HelpSwitch::Tooltips ? gblEnableTooltips
                                                           : gblEnableBalloonTooltips);
}

enum class Hover { BalloonHelp, ShowCover, HideCover, LinkHighlighted, LinkPlain };

// Watches the pointer moving over the controls that react to it.
class PrefsHelpWatch : public QObject {
public:
    PrefsHelpWatch(QWidget& window, PrefsControls& controls)
        : QObject(&window), m_controls(controls) {}

    void watch(QWidget* control, Hover hover, const BalloonText& balloon = {}) {
        if (!control) {
            return;
        }
        control->setMouseTracking(true);
        control->installEventFilter(this);
        m_watched.insert(control, {hover, balloon});
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseMove) {
            return false;
        }
        // A move over a child that the child passed on to its parent is the
        // child's: the pointer is not on this control's own area.
        auto* control = static_cast<QWidget*>(watched);
        // A move over a child reports the position in this control's coordinates, and childAt
        // finds that child. The move is then left to the child's own registration, if it has one.
        if (control->childAt(static_cast<QMouseEvent*>(event)->position().toPoint())) {
            return false;
        }
        // One control may be registered more than once, and each registration reacts in turn.
        // Returning false lets the control still handle the move itself.
        for (const auto& [hover, balloon] : m_watched.values(watched)) {
            moved(control, hover, balloon);
        }
        return false;
    }

private:
    void moved(QWidget* control, Hover hover, const BalloonText& balloon) {
        switch (hover) {
        case Hover::BalloonHelp:
            if (fHelpOn(balloon.controlledBy)) {
                prefsBalloonHelp().showFor(control, QString::fromUtf8(balloon.title),
                                           QString::fromUtf8(balloon.text));
            }
            break;
        case Hover::ShowCover:
        case Hover::HideCover:
            // Over the window or the about frame the cover is shown; over the cover, the text or
            // its viewport it is hidden. Only this hover therefore reveals the scroll bar.
            m_controls.ui.fraScrollbarCover->setVisible(hover == Hover::ShowCover);
            break;
        case Hover::LinkHighlighted:
        case Hover::LinkPlain:
            setLinkColour(hover == Hover::LinkHighlighted ? QPalette::Highlight
                                                          : QPalette::ButtonText);
            break;
        }
    }

    void setLinkColour(QPalette::ColorRole role) {
        QLabel& link = *m_controls.ui.lblGitHub;
        QPalette palette = link.palette();
        palette.setColor(QPalette::WindowText, QApplication::palette().color(role));
        link.setPalette(palette);
    }

    PrefsControls& m_controls;
    QMultiHash<const QObject*, std::pair<Hover, BalloonText>> m_watched;
};

// A QPointer reads as null once its BalloonHelp is deleted, and prefsBalloonHelp then makes a new
// one parented to the application.
QPointer<BalloonHelp>& balloonHelpHolder() {
    static QPointer<BalloonHelp> help;
    return help;
}

// A tooltip switched by enableTooltips; a kept one stays when it is switched off.
// A missing control with a tooltip to take is error 91.
void setTooltip(QWidget* control, const char* text, bool on, bool keptWhenOff = false) {
    // With tooltips off, a kept tooltip is left untouched rather than cleared. A null text means
    // nothing is done in either state.
    if (!text || (!on && keptWhenOff)) {
        return;
    }
    fObject(control).setToolTip(on ? QString::fromUtf8(text) : QString());
}

void setTabTooltips(const TabControls& built, const PrefsTab& tab, bool on) {
    setTooltip(built.image, tab.iconTooltip, on);
    // The pressed image gets the same iconTooltip text, and only for tabs that ask for it.
    if (tab.pressedIconTooltip) {
        setTooltip(built.imageClicked, tab.iconTooltip, on);
    }
    // Set with keptWhenOff, so switching tooltips off leaves the tab label's text in place.
    if (tab.labelTooltipKept) {
        setTooltip(built.label, tab.iconTooltip, on, true);
    }
}

void setRowTooltips(const RowControls& built, const PrefsRow& row, bool on) {
    setTooltip(built.control, row.tooltip, on);
    setTooltip(built.label, row.labelTooltip, on);
    setTooltip(built.note, row.noteTooltip, on);
}

void setDesignTooltip(QWidget* control, const char* text) {
    if (control && text) {
        control->setToolTip(QString::fromUtf8(text));
    }
}

} // namespace

BalloonHelp& prefsBalloonHelp() {
    QPointer<BalloonHelp>& help = balloonHelpHolder();
    if (!help) {
        help = new BalloonHelp(qApp);
    }
    return *help;
}

void setPrefsTooltips(PrefsControls& controls, const PrefsTables& tables) {
    guardProc("setPrefsTooltips", WHERE, [&] {
        const bool on = fSettingOn(gblEnableTooltips);
        for (const PrefsTab& tab : tables.tabs) {
            setTabTooltips(controls.ofTab(tab), tab, on);
        }
        for (const PrefsRow* row : tables.rows) {
            setRowTooltips(controls.ofRow(*row), *row, on);
        }
    });
}

void DestroyToolTip() {
    guardProc("DestroyToolTip", WHERE, [] {
        if (balloonHelpHolder()) {
            balloonHelpHolder()->destroy();
        }
    });
}

void watchPrefsHelp(QWidget& window, PrefsControls& controls, const PrefsTables& tables) {
    for (const PrefsRow* row : tables.rows) {
        const RowControls& built = controls.ofRow(*row);
        setDesignTooltip(built.control, row->designTooltip);
        setDesignTooltip(built.label, row->labelDesignTooltip);
    }
    // Parented to the window, so it is deleted together with the window.
    auto* watch = new PrefsHelpWatch(window, controls);
    for (const PrefsTab& tab : tables.tabs) {
        const TabControls& built = controls.ofTab(tab);
        watch->watch(built.page, Hover::BalloonHelp, tab.balloon);
        if (tab.innerFrame) {
            // The inner frame uses its own switch but the page balloon's title and text.
            watch->watch(built.inner, Hover::BalloonHelp,
                         {tab.innerBalloonSwitch, tab.balloon.title, tab.balloon.text});
        }
    }
    for (const PrefsRow* row : tables.rows) {
        if (row->balloon) {
            watch->watch(controls.ofRow(*row).control, Hover::BalloonHelp, *row->balloon);
        }
    }
    // The about text's scroll bar shows only while the pointer is at the text.
    const PrefsUi& ui = controls.ui;
    watch->watch(&window, Hover::ShowCover);
    watch->watch(ui.fraAbout, Hover::ShowCover);
    ui.fraScrollbarCover->setAutoFillBackground(true);
    watch->watch(ui.fraScrollbarCover, Hover::HideCover);
    watch->watch(ui.txtAboutText, Hover::HideCover);
    // The viewport receives the mouse moves over the text body, so it must be watched as well as
    // the text box.
    watch->watch(ui.txtAboutText->viewport(), Hover::HideCover);
    // The link label is highlighted when the pointer reaches it. It returns to button text colour
    // when the pointer moves onto fraDefaultEditor.
    watch->watch(ui.lblGitHub, Hover::LinkHighlighted);
    watch->watch(ui.fraDefaultEditor, Hover::LinkPlain);
}
