/*
 * Runs the widget's background timing on one shared timer form: hiding for a chosen time and
 * revealing again, watching for screen or monitor changes, and answering an unhide request in the
 * settings file. hideWidgetForAWhile hides the planet, zeroes gblRevealTicks and starts the reveal
 * timer, whose ticks count up to gblHidingMinutes times twelve. configureTimers starts the
 * rotation tick and both settings checks; the reveal timer starts only when hiding.
 */
#include "placement/frmTimer.h"

#include "placement/displayGeometry.h"
#include "settings/globals.h"
#include "settings/iniFile.h"
#include "settings/programSettings.h"
#include "settings/settingFlags.h"
#include "settings/settingsKeyNames.h"
#include "util/errorReport.h"
#include "util/objectRef.h"
#include "util/programHooks.h"
#include "util/singleInstance.h"
#include "widgets/cwPlanet.h"

#include <QSize>
#include <array>
#include <limits>

namespace {
constexpr const char* WHERE_FORM = "Form frmTimer";
constexpr const char* WHERE_MODULE = "Module modMain";
// The reveal timer's 5000 ms interval gives twelve ticks a minute.
constexpr int TICKS_PER_MINUTE = 12;

int liveTimerForms = 0;

struct HidingChoice {
    QLatin1String hidingTime;
    qint16 minutes;
};
// Maps the stored hiding-time choice to minutes: for example "3" gives 20.
constexpr std::array<HidingChoice, 6> HIDING_CHOICES{{
    {QLatin1String("0"), 1},
    {QLatin1String("1"), 5},
    {QLatin1String("2"), 10},
    {QLatin1String("3"), 20},
    {QLatin1String("4"), 30},
    {QLatin1String("5"), 60},
}};

void writeWidgetHidden(const QString& value) {
    gblWidgetHidden = value;
    programChangedSetting(KEY_WIDGET_HIDDEN);
}

void countRevealTick() {
    // A counter already at the qint16 maximum raises error 6 (Overflow).
    if (gblRevealTicks == std::numeric_limits<qint16>::max()) {
        raiseError(6, QStringLiteral("Overflow"));
    }
    gblRevealTicks = static_cast<qint16>(gblRevealTicks + 1);
}
} // namespace

frmTimerForm::frmTimerForm() {
    ++liveTimerForms;
    // The monitors at load are the baseline, so the first rotation tick only reports a change that
    // happened since.
    guardStep("Form_Load", WHERE_FORM, [this] { knownMonitors = fMonitorsPx(); });
    revealWidgetTimer.Timer = [this] { revealWidgetTimer_Timer(); };
    rotationTimer.Timer = [this] { rotationTimer_Timer(); };
    settingsTimer.Timer = [this] { settingsTimer_Timer(); };
    // A change in the settings folder runs the same unhide check at once, without waiting for the
    // six-second tick.
    settingsWatch.Changed = [this] { settingsTimer_Timer(); };
}

frmTimerForm::~frmTimerForm() {
    --liveTimerForms;
}

int frmTimerForm::instances() {
    return liveTimerForms;
}

frmTimerForm& frmTimer() {
    return SingleInstance<frmTimerForm>::get();
}

void unloadFrmTimer() {
    // frmTimer() would create a form just to unload it, so a form that is not loaded is left
    // alone.
    if (!SingleInstance<frmTimerForm>::loaded()) {
        return;
    }
    frmTimerForm& form = frmTimer();
    form.revealWidgetTimer.setEnabled(false);
    form.rotationTimer.setEnabled(false);
    form.settingsTimer.setEnabled(false);
    form.settingsWatch.stop();
    SingleInstance<frmTimerForm>::unload();
}

void frmTimerForm::revealWidgetTimer_Timer() {
    constexpr const char* PROC = "revealWidgetTimer_Timer";
    guardStep(PROC, WHERE_FORM, [] { countRevealTick(); });
    bool timeIsUp = false;
    // With 5 hiding minutes the widget shows again on the 60th tick, about five minutes after
    // hiding.
    guardStep(PROC, WHERE_FORM,
              [&] { timeIsUp = gblRevealTicks >= gblHidingMinutes * TICKS_PER_MINUTE; });
    if (!timeIsUp) {
        return;
    }
    guardStep(PROC, WHERE_FORM, [] { gblRevealTicks = 0; });
    guardStep(PROC, WHERE_FORM, [] { fObject(planetWidget).setHidden(false); });
    guardStep(PROC, WHERE_FORM, [this] { revealWidgetTimer.setEnabled(false); });
    guardStep(PROC, WHERE_FORM, [] { writeWidgetHidden(SETTING_OFF); });
}

void frmTimerForm::rotationTimer_Timer() {
    constexpr const char* PROC = "rotationTimer_Timer";
    guardStep(PROC, WHERE_FORM, [] {
        const QSize screen = fScreenSizePx();
        gblScreenHeightPx = screen.height();
        gblScreenWidthPx = screen.width();
    });
    bool changed = false;
    guardStep(PROC, WHERE_FORM, [&] {
        changed =
            gblScreenHeightPx != gblOldScreenHeightPx || gblScreenWidthPx != gblOldScreenWidthPx;
    });
    guardStep(PROC, WHERE_FORM, [&] {
        const QList<QRect> monitors = fMonitorsPx();
        // The monitor list is remembered on every tick, changed or not, so each change is reported
        // once.
        changed = changed || monitors != knownMonitors;
        knownMonitors = monitors;
    });
    if (!changed) {
        return;
    }
    guardStep(PROC, WHERE_FORM, [] {
        mainScreen();
        // The old sizes move on only after mainScreen has run, so the next tick compares against
        // the layout just applied.
        gblOldScreenHeightPx = gblScreenHeightPx;
        gblOldScreenWidthPx = gblScreenWidthPx;
    });
    callHook(programHooks().screenChanged);
}

void frmTimerForm::settingsTimer_Timer() {
    constexpr const char* PROC = "settingsTimer_Timer";
    guardStep(PROC, WHERE_FORM, [] {
        gblUnhide = fGetINISetting(PLANET_SECTION, QLatin1String(KEY_UNHIDE), gblSettingsFile);
    });
    // Only a true unhide value acts; the key is then written with no value.
    if (!fSettingTrue(gblUnhide)) {
        return;
    }
    guardStep(PROC, WHERE_FORM, [] { fObject(planetWidget).setHidden(false); });
    guardStep(PROC, WHERE_FORM, [] {
        sPutINISetting(PLANET_SECTION, QLatin1String(KEY_UNHIDE), std::nullopt, gblSettingsFile);
    });
}

void configureTimers() {
    guardStep("configureTimers", WHERE_MODULE, [] { frmTimer().rotationTimer.setEnabled(true); });
    guardStep("configureTimers", WHERE_MODULE, [] { frmTimer().settingsTimer.setEnabled(true); });
    guardStep("configureTimers", WHERE_MODULE,
              [] { frmTimer().settingsWatch.start(gblSettingsDir); });
}

void setHidingTime() {
    guardProc("setHidingTime", WHERE_MODULE, [] {
        // No break: the hiding-time keys are distinct, so at most one choice matches, and a value
        // that matches none leaves gblHidingMinutes as it was.
        for (const HidingChoice& choice : HIDING_CHOICES) {
            if (gblHidingTime == choice.hidingTime) {
                gblHidingMinutes = choice.minutes;
            }
        }
    });
}

void hideWidgetForAWhile(const HidingCaller& caller) {
    using Step = void (*)();
    constexpr std::array<Step, 4> steps{
        [] { fObject(planetWidget).setHidden(true); },
        // Ticks left over from a hiding ended by hand would cut this one short.
        [] { gblRevealTicks = 0; },
        [] { frmTimer().revealWidgetTimer.setEnabled(true); },
        [] { writeWidgetHidden(SETTING_ON); },
    };
    for (const Step step : steps) {
        // With stopAtFirstFailure a failed step ends the hiding; without it each later step still
        // runs.
        if (!guardStep(caller.procedure, caller.where, step) && caller.stopAtFirstFailure) {
            return;
        }
    }
}

void hideWidgetForAWhile() {
    hideWidgetForAWhile({"hideWidgetForAWhile", WHERE_FORM, false});
}
