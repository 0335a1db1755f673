#pragma once
// One program run from start to end, timed from just before it is spawned to
// the moment its exit is collected, with the peak resident memory the kernel
// recorded for it. When env names a stamp file (firstFrameStamp.h), the time
// from the spawn to the stamp the program wrote there is read as well.
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace bench {

struct ChildRun {
    bool ended = false; // false when it could not start or outlived the timeout
    int exitCode = -1;
    double wallMs = 0;
    double cpuMs = 0; // user and system time of the process and all its threads
    long peakRssKiB = 0;
    double firstFrameMs = -1; // spawn to the program's stamp; -1 when it wrote none
};

// Runs program with args in env; its output goes to logPath (appended).
ChildRun runToEnd(const QString& program, const QStringList& args, const QProcessEnvironment& env,
                  const QString& logPath, int timeoutMs);

} // namespace bench
