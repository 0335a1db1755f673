#include "placement/frmTimer.h"

// Started once the background timers are in.
void configureTimers() {}
void setHidingTime() {}
