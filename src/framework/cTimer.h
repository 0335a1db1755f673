#pragma once
// A framework timer: ticks on the UI thread while enabled.
#include <QObject>
#include <QTimer>
#include <functional>

namespace fw {

class cTimer {
public:
    cTimer(int intervalMs, bool enabled);
    int Interval() const { return m_timer.interval(); }
    void setInterval(int ms);
    bool Enabled() const { return m_timer.isActive(); }
    void setEnabled(bool enabled);

    std::function<void()> Timer; // the tick

private:
    QTimer m_timer;
};

} // namespace fw
