#pragma once
// The background timers: reveal after hiding, rotation watch, "unhide" watch.
// They live on one invisible form, created the first time anything touches it
// and destroyed, with its timers, by unloadFrmTimer.
#include "framework/cTimer.h"
#include "placement/settingsFolderWatch.h"

#include <QList>
#include <QRect>

class frmTimerForm {
public:
    static constexpr int REVEAL_INTERVAL_MS = 5000;
    static constexpr int ROTATION_INTERVAL_MS = 2500;
    static constexpr int SETTINGS_INTERVAL_MS = 6000;

    frmTimerForm();
    frmTimerForm(const frmTimerForm&) = delete;
    frmTimerForm& operator=(const frmTimerForm&) = delete;
    ~frmTimerForm();

    // All three stopped until started.
    fw::cTimer revealWidgetTimer{REVEAL_INTERVAL_MS, false};
    fw::cTimer rotationTimer{ROTATION_INTERVAL_MS, false};
    fw::cTimer settingsTimer{SETTINGS_INTERVAL_MS, false};
    // Runs the settings tick's check as soon as the settings folder changes.
    settingsFolderWatch settingsWatch;
    // The monitors the rotation watch last saw: one can go while the screen's
    // size stays (a monitor unplugged from a desktop that spans several).
    QList<QRect> knownMonitors;

    // The ticks; each is a plain call, so tests tick without waiting.
    void revealWidgetTimer_Timer();
    void rotationTimer_Timer();
    void settingsTimer_Timer();

    // How many timer forms exist right now: one while the widget runs.
    static int instances();
};

// The single timer form, created on first use.
frmTimerForm& frmTimer();
// Stops the timers and destroys the form; the next frmTimer() makes a new one.
void unloadFrmTimer();

// Starts the rotation and settings watches (the settings tick and the folder watch).
void configureTimers();
// gblHidingMinutes from gblHidingTime; a value outside "0" to "5" changes nothing.
void setHidingTime();
// Who asks for the hiding: a failed step is reported under the caller's
// procedure and form, and the caller's rule says whether the hiding ends there
// or goes on with its next step.
struct HidingCaller {
    const char* procedure;
    const char* where;
    bool stopAtFirstFailure;
};

// Hides the widget until the reveal timer has counted the hiding time.
void hideWidgetForAWhile(const HidingCaller& caller);
// The same under the timer form's own name, carrying on after a failed step.
void hideWidgetForAWhile();
