#include "framework/cTimer.h"

namespace fw {

cTimer::cTimer(int intervalMs, bool enabled) {
    setInterval(intervalMs);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        if (Timer) {
            Timer();
        }
    });
    setEnabled(enabled);
}

void cTimer::setInterval(int ms) {
    // Fades need their 20 ms; the slow background timers may be coalesced.
    m_timer.setTimerType(ms < 1000 ? Qt::PreciseTimer : Qt::CoarseTimer);
    m_timer.setInterval(ms);
}

void cTimer::setEnabled(bool enabled) {
    if (enabled && !m_timer.isActive()) {
        m_timer.start();
    } else if (!enabled) {
        m_timer.stop();
    }
}

} // namespace fw
