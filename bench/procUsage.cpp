/*
 * Reads per-thread figures from /proc/<pid>/task/<tid>: the name from comm, processor time from
 * the first field of schedstat, and voluntary and involuntary context switches from status.
 * sampleUsage gathers one ThreadUsage per task folder, keyed by thread id. fUsageBetween subtracts
 * an earlier sample from a later one thread by thread, and the two ProcessUsage sums add up the
 * threads of either a sample or a difference.
 */
#include "procUsage.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace bench {

namespace {

QString fRead(const QString& path) {
    QFile file(path);
    // An unreadable file gives an empty string, so each figure read from it comes out as zero and
    // the thread is still listed.
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

qint64 fStatusNumber(const QString& status, const QString& field) {
    // Anchored at a line start, so "voluntary_ctxt_switches" cannot match inside
    // "nonvoluntary_ctxt_switches"; "VmRSS:   2048 kB" gives 2048, and no match gives 0.
    const QRegularExpression line(QStringLiteral("^%1:\\s*(\\d+)").arg(field),
                                  QRegularExpression::MultilineOption);
    return line.match(status).captured(1).toLongLong();
}

// schedstat "1500000 200 3" gives a cpuMs of 1500000 / 1e6 = 1.5.
ThreadUsage fThreadUsage(const QString& taskFolder) {
    ThreadUsage t;
    t.name = fRead(taskFolder + QStringLiteral("/comm")).trimmed();
    // schedstat: nanoseconds on a processor, nanoseconds waiting, timeslices.
    t.cpuMs = fRead(taskFolder + QStringLiteral("/schedstat"))
                  .section(QLatin1Char(' '), 0, 0)
                  .toDouble() /
              1e6;
    const QString status = fRead(taskFolder + QStringLiteral("/status"));
    t.wakeups = fStatusNumber(status, QStringLiteral("voluntary_ctxt_switches"));
    t.preemptions = fStatusNumber(status, QStringLiteral("nonvoluntary_ctxt_switches"));
    return t;
}

} // namespace

double ProcessUsage::cpuMs() const {
    double sum = 0;
    for (const ThreadUsage& t : threads) {
        sum += t.cpuMs;
    }
    return sum;
}

qint64 ProcessUsage::wakeups() const {
    qint64 sum = 0;
    for (const ThreadUsage& t : threads) {
        sum += t.wakeups;
    }
    return sum;
}

ProcessUsage sampleUsage(qint64 pid) {
    ProcessUsage usage;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    const QStringList ids = QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& id : ids) {
        // Folder names are the thread ids.
        usage.threads.insert(id.toLongLong(), fThreadUsage(tasks + QLatin1Char('/') + id));
    }
    return usage;
}

ProcessUsage fUsageBetween(const ProcessUsage& before, const ProcessUsage& after) {
    ProcessUsage delta;
    for (auto it = after.threads.cbegin(); it != after.threads.cend(); ++it) {
        ThreadUsage t = it.value();
        // A thread absent from before gets a zeroed ThreadUsage, so it counts from zero; threads
        // only in before are left out of the result.
        const ThreadUsage start = before.threads.value(it.key());
        t.cpuMs -= start.cpuMs;
        t.wakeups -= start.wakeups;
        t.preemptions -= start.preemptions;
        delta.threads.insert(it.key(), t);
    }
    return delta;
}

qint64 fStatusKiB(qint64 pid, const char* field) {
    return fStatusNumber(fRead(QStringLiteral("/proc/%1/status").arg(pid)),
                         QString::fromLatin1(field));
}

} // namespace bench
