/*
 * Repeated screenshots judged by a check: waitForScreen retries until check accepts one,
 * settledScreen also needs two equal shots in a row, and showsMoreThanTheDesktop compares a shot
 * with the colour at one corner.
 */
#include "screenWait.h"

#include "planetRun.h"

namespace e2e {

namespace {
// A corner no test puts a window in.
const QPoint EMPTY_DESKTOP(1900, 1070);
} // namespace

bool waitForScreen(const XSession& session, const QString& shotPath,
                   const std::function<bool(const QImage&)>& check, int timeoutMs) {
    return waitUntil([&] { return check(session.screenshot(shotPath)); }, timeoutMs);
}

QImage settledScreen(const XSession& session, const QString& shotPath,
                     const std::function<bool(const QImage&)>& check, int timeoutMs) {
    QImage previous;
    QImage settled;
    waitForScreen(
        session, shotPath,
        [&](const QImage& now) {
            // check runs only on a shot equal to the one before, so a null or still changing
            // screen keeps waiting.
            if (!now.isNull() && now == previous && check(now)) {
                settled = now;
                return true;
            }
            previous = now;
            return false;
        },
        timeoutMs);
    return settled;
}

bool showsMoreThanTheDesktop(const QImage& shot) {
    return !fChangedArea(shot, EMPTY_DESKTOP).isNull();
}

} // namespace e2e
