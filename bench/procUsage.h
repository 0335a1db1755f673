#pragma once
// What a running process has used so far, read from /proc: processor time,
// wakeups (voluntary context switches: each sleep the thread came back from)
// and preemptions (involuntary ones: a busy machine taking the processor away
// mid-work, which wakes nothing) per thread, so two samples give what happened
// between them.
#include <QMap>
#include <QString>

namespace bench {

struct ThreadUsage {
    QString name;
    double cpuMs = 0;
    qint64 wakeups = 0;
    qint64 preemptions = 0;
};

struct ProcessUsage {
    QMap<qint64, ThreadUsage> threads; // by thread id
    double cpuMs() const;
    qint64 wakeups() const;
};

ProcessUsage sampleUsage(qint64 pid);
// What happened from before to after; threads born in between count from zero.
ProcessUsage fUsageBetween(const ProcessUsage& before, const ProcessUsage& after);

// A line of /proc/<pid>/status in KiB ("VmRSS", "VmHWM"); 0 when absent.
qint64 fStatusKiB(qint64 pid, const char* field);

} // namespace bench
