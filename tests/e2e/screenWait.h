#pragma once
// Looking at the screen with a deadline. What the X server shows lags what the
// programs did: a window xdotool finds may not be painted yet, and on a busy
// machine a repaint can take seconds. So nothing here looks once: the screen is
// shot again and again until the check holds or the deadline runs out.
#include "xSession.h"

#include <QImage>
#include <QString>
#include <functional>

namespace e2e {

// Shoots the screen to shotPath until check accepts a shot; false when none
// did within timeoutMs.
bool waitForScreen(const XSession& session, const QString& shotPath,
                   const std::function<bool(const QImage&)>& check,
                   int timeoutMs = SCREEN_DEADLINE_MS);

// The first shot check accepts that the next shot repeats exactly (the repaint
// is over); a null image when there was none within timeoutMs.
QImage settledScreen(const XSession& session, const QString& shotPath,
                     const std::function<bool(const QImage&)>& check,
                     int timeoutMs = SCREEN_DEADLINE_MS);

// Does the shot show anything besides the empty desktop?
bool showsMoreThanTheDesktop(const QImage& shot);

} // namespace e2e
