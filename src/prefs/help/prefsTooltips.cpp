#include "prefs/help/prefsTooltips.h"

#include "prefs/help/balloonHelp.h"
#include "prefs/model/prefsControls.h"
#include "prefs/model/prefsRows.h"
#include "settings/globals.h"
#include "settings/settingFlags.h"

#include <QApplication>
#include <QEvent>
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
        if (control->childAt(static_cast<QMouseEvent*>(event)->position().toPoint())) {
            return false;
        }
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
            m_controls.get<QFrame>(QStringLiteral("fraScrollbarCover"))
                .setVisible(hover == Hover::ShowCover);
            break;
        case Hover::LinkHighlighted:
        case Hover::LinkPlain:
            setLinkColour(hover == Hover::LinkHighlighted ? QPalette::Highlight
                                                          : QPalette::ButtonText);
            break;
        }
    }

    void setLinkColour(QPalette::ColorRole role) {
        auto& link = m_controls.get<QLabel>(QStringLiteral("lblGitHub"));
        QPalette palette = link.palette();
        palette.setColor(QPalette::WindowText, QApplication::palette().color(role));
        link.setPalette(palette);
    }

    PrefsControls& m_controls;
    QMultiHash<const QObject*, std::pair<Hover, BalloonText>> m_watched;
};

QPointer<BalloonHelp>& balloonHelpHolder() {
    static QPointer<BalloonHelp> help;
    return help;
}

// A tooltip switched by enableTooltips; a kept one stays when it is switched off.
void setTooltip(PrefsControls& controls, const QString& name, const char* text, bool on,
                bool keptWhenOff = false) {
    if (!text || (!on && keptWhenOff)) {
        return;
    }
    controls.get<QWidget>(name).setToolTip(on ? QString::fromUtf8(text) : QString());
}

void setTabTooltips(PrefsControls& controls, const PrefsTab& tab, bool on) {
    setTooltip(controls, fControlName(tab.image), tab.iconTooltip, on);
    if (tab.pressedIconTooltip) {
        setTooltip(controls, fControlName(tab.imageClicked), tab.iconTooltip, on);
    }
    if (tab.labelTooltipKept) {
        setTooltip(controls, fTabLabelName(tab), tab.iconTooltip, on, true);
    }
}

void setRowTooltips(PrefsControls& controls, const PrefsRow& row, bool on) {
    const QString name = fControlName(row.name);
    setTooltip(controls, name, row.tooltip, on);
    setTooltip(controls, name + QStringLiteral("Label"), row.labelTooltip, on);
    setTooltip(controls, name + QStringLiteral("Note"), row.noteTooltip, on);
}

void setDesignTooltip(PrefsControls& controls, const QString& name, const char* text) {
    QWidget* control = text ? controls.find(name) : nullptr;
    if (control) {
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
            setTabTooltips(controls, tab, on);
        }
        for (const PrefsRow* row : tables.rows) {
            setRowTooltips(controls, *row, on);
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
    PrefsControls& c = controls;
    for (const PrefsRow* row : tables.rows) {
        setDesignTooltip(c, fControlName(row->name), row->designTooltip);
        setDesignTooltip(c, fControlName(row->name) + QStringLiteral("Label"),
                         row->labelDesignTooltip);
    }
    auto* watch = new PrefsHelpWatch(window, controls);
    for (const PrefsTab& tab : tables.tabs) {
        watch->watch(c.find(fControlName(tab.page)), Hover::BalloonHelp, tab.balloon);
        if (tab.innerFrame) {
            watch->watch(c.find(fControlName(tab.page) + QStringLiteral("Inner")),
                         Hover::BalloonHelp,
                         {tab.innerBalloonSwitch, tab.balloon.title, tab.balloon.text});
        }
    }
    for (const PrefsRow* row : tables.rows) {
        if (row->balloon) {
            watch->watch(c.find(fControlName(row->name)), Hover::BalloonHelp, *row->balloon);
        }
    }
    // The about text's scroll bar shows only while the pointer is at the text.
    watch->watch(&window, Hover::ShowCover);
    watch->watch(c.find(QStringLiteral("fraAbout")), Hover::ShowCover);
    QWidget* cover = c.find(QStringLiteral("fraScrollbarCover"));
    if (cover) {
        cover->setAutoFillBackground(true);
    }
    watch->watch(cover, Hover::HideCover);
    if (auto* text = qobject_cast<QPlainTextEdit*>(c.find(QStringLiteral("txtAboutText")))) {
        watch->watch(text, Hover::HideCover);
        watch->watch(text->viewport(), Hover::HideCover);
    }
    watch->watch(c.find(QStringLiteral("lblGitHub")), Hover::LinkHighlighted);
    watch->watch(c.find(QStringLiteral("fraDefaultEditor")), Hover::LinkPlain);
}
