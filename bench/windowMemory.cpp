/*
 * Measures the resident memory a window adds, each window in a separate child process. The
 * parent's reportMemoryAdded starts the benchmark again with MEMORY_ARGUMENT and a window name,
 * alternating measured and baseline. In the child, printMemoryAdded reads VmRSS before loading,
 * after loading hidden, and after showing, then prints both increases on one line. runChild parses
 * that line into Added, and the parent summarises and judges both figures.
 */
#include "windowMemory.h"

#include "benchReport.h"
#include "procUsage.h"

#include <QCoreApplication>
#include <QProcess>
#include <QWidget>
#include <cstdio>
#include <vector>

namespace bench {
namespace {

// A child still running after a minute is killed and counted as a failure.
constexpr int CHILD_TIMEOUT_MS = 60000;

qint64 fResidentKiB() {
    return fStatusKiB(QCoreApplication::applicationPid(), "VmRSS");
}

struct Added {
    std::vector<double> hiddenKiB;
    std::vector<double> shownKiB;
};

bool runChild(const QString& program, const char* window, Added& added) {
    QProcess child;
    child.start(program, {QString::fromLatin1(MEMORY_ARGUMENT), QString::fromLatin1(window)});
    // On a timeout or a nonzero exit, kill is followed by a wait that reaps the child, and nothing
    // is added.
    if (!child.waitForFinished(CHILD_TIMEOUT_MS) || child.exitCode() != 0) {
        child.kill();
        child.waitForFinished();
        return false;
    }
    // Exactly two space-separated figures are accepted; a doubled space gives more parts and
    // rejects the line.
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    if (figures.size() != 2) {
        return false;
    }
    added.hiddenKiB.push_back(figures.at(0).toDouble());
    added.shownKiB.push_back(figures.at(1).toDouble());
    return true;
}

} // namespace

void printMemoryAdded(const std::function<QWidget&()>& loadHidden) {
    // Both figures are taken from the same starting point, so the shown figure includes the hidden
    // one.
    const qint64 before = fResidentKiB();
    QWidget& window = loadHidden();
    const qint64 hidden = fResidentKiB();
    window.show();
    window.repaint();
    // Lets the show and paint events run before the second reading.
    QCoreApplication::processEvents();
    const qint64 shown = fResidentKiB();
    std::printf("%lld %lld\n", static_cast<long long>(hidden - before),
                static_cast<long long>(shown - before));
    // Output to the parent's pipe is block-buffered, so flushing sends the line out at once.
    std::fflush(stdout);
}

void reportMemoryAdded(const QString& program, const char* measured, const char* baseline, int runs,
                       double goal) {
    Added window;
    Added floor;
    // A failed run only marks the heading; it adds no sample, so the summaries rest on fewer
    // processes.
    int failures = 0;
    auto run = [&](const char* which, Added& added) {
        if (!runChild(program, which, added)) {
            ++failures;
        }
    };
    for (int i = 0; i < runs; ++i) {
        // i = 0 runs measured first, i = 1 runs baseline first, so a drift in machine load falls
        // on both.
        const bool windowFirst = i % 2 == 0;
        run(windowFirst ? measured : baseline, windowFirst ? window : floor);
        run(windowFirst ? baseline : measured, windowFirst ? floor : window);
    }
    std::printf("Memory the window adds, %d processes each (KiB)%s\n", runs,
                failures > 0 ? ", some failed" : "");
    printPair("loaded hidden", fSummary(window.hiddenKiB), fSummary(floor.hiddenKiB));
    printVerdict("loaded hidden, window / dialog", fSummary(window.hiddenKiB).median,
                 fSummary(floor.hiddenKiB).median, goal);
    printPair("opened", fSummary(window.shownKiB), fSummary(floor.shownKiB));
    printVerdict("opened, window / dialog", fSummary(window.shownKiB).median,
                 fSummary(floor.shownKiB).median, goal);
}

} // namespace bench
