#pragma once
// The background timers: reveal after hiding, rotation watch, "unhide" watch.

void configureTimers();
void setHidingTime();
