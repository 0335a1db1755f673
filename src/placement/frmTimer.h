#pragma once
// The background timers: reveal after hiding, rotation watch, "unhide" watch.
// They live on one invisible form, created the first time anything touches it
// and destroyed, with its timers, by unloadFrmTimer.
#include "framework/cTimer.h"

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

// Starts the rotation and settings watches.
void configureTimers();
// gblHidingMinutes from gblHidingTime; a value outside "0" to "5" changes nothing.
void setHidingTime();
// Hides the widget until the reveal timer has counted the hiding time.
void hideWidgetForAWhile();
