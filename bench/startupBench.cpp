// Start-up and memory of planet against the floor program, on a private X
// server with a window manager. Every run is a new process with a fresh
// settings folder (not a first run) that ends right after its first frame
// (planet_first_frame, and the floor with PLANET_BENCH_EXIT_AFTER_FIRST_FRAME=1),
// so its peak resident memory is that of start-up. Start-up is timed from the
// spawn to the stamp each program writes at its first frame
// (firstFrameStamp.h), not to its end: ending costs the kernel's teardown of
// the process, which no user waits for. The
// two programs take turns, first one then the other leading, so a change in
// the machine's load hits both alike; medians are compared.
// Planet loads its preferences window hidden right after its first frame: the
// memory with the window loaded comes from runs that end once it is loaded
// (PLANET_BENCH_END_AFTER_WINDOW_LOADED=1), read against the floor with the
// plain dialog of the same pages loaded after its first frame
// (planet_floor_dialog), in the same turns.
// Usage: planet_startup_bench [runs of each, at least 10; default 15]
#include "benchReport.h"
#include "benchStats.h"
#include "childRun.h"
#include "firstFrameStamp.h"
#include "floorScene.h"
#include "xSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

namespace {

constexpr int MIN_RUNS = 10;
constexpr int DEFAULT_RUNS = 15;
constexpr int RUN_TIMEOUT_MS = 30000;

struct Contender {
    Contender(const char* n, QString p, QStringList a, bool untilLoaded = false)
        : name(n), program(std::move(p)), args(std::move(a)), untilWindowLoaded(untilLoaded) {}

    const char* name;
    QString program;
    QStringList args;
    bool untilWindowLoaded;
    std::vector<double> firstFrameMs;
    std::vector<double> wallMs;
    std::vector<double> cpuMs;
    std::vector<double> peakMiB;
    int failures = 0;
};

bool runOnce(Contender& c, const e2e::XSession& session, const QString& logPath, bool keep) {
    QTemporaryDir config; // a settings folder nobody has used
    const QString stamp = config.filePath(QStringLiteral("firstFrame.stamp"));
    // Not a first run: the preferences window is loaded hidden, as on every
    // start but the first, and nothing but the planet shows.
    QDir(config.path()).mkpath(QStringLiteral("planet"));
    QFile settings(config.filePath(QStringLiteral("planet/settings.ini")));
    if (settings.open(QIODevice::WriteOnly)) {
        settings.write("[Software\\planet]\nfirstTimeRun=false\n");
    }
    settings.close();
    QProcessEnvironment env = session.environment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    env.insert(QString::fromLatin1(bench::EXIT_AFTER_FIRST_FRAME), QStringLiteral("1"));
    env.insert(QString::fromLatin1(bench::FIRST_FRAME_STAMP), stamp);
    if (c.untilWindowLoaded) {
        env.insert(QString::fromLatin1(bench::END_AFTER_WINDOW_LOADED), QStringLiteral("1"));
    }
    const bench::ChildRun run = bench::runToEnd(c.program, c.args, env, logPath, RUN_TIMEOUT_MS);
    if (!run.ended || run.exitCode != 0 || run.firstFrameMs < 0) {
        ++c.failures;
        return false;
    }
    if (keep) {
        c.firstFrameMs.push_back(run.firstFrameMs);
        c.wallMs.push_back(run.wallMs);
        c.cpuMs.push_back(run.cpuMs);
        c.peakMiB.push_back(static_cast<double>(run.peakRssKiB) / 1024.0);
    }
    return true;
}

// The median of planet's run over the floor's run of the same turn: a load
// that changes slowly cancels out of each pair.
double fPairedRatio(const std::vector<double>& planet, const std::vector<double>& floor) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < std::min(planet.size(), floor.size()); ++i) {
        ratios.push_back(bench::fRatio(planet[i], floor[i]));
    }
    return bench::fSummary(ratios).median;
}

// Spawn to the end collected, as start-up was once timed: beside the first
// frame, it shows what ending the process costs.
void printToProcessEnd(const Contender& planet, const Contender& floor) {
    const bench::Summary planetEnd = bench::fSummary(planet.wallMs);
    const bench::Summary floorEnd = bench::fSummary(floor.wallMs);
    bench::printPair("to the process's end (ms)", planetEnd, floorEnd);
    std::printf("  %-28s ratio %.3f   (the first frame and ending the process)\n",
                "to the end, planet / floor", bench::fRatio(planetEnd.median, floorEnd.median));
}

int fRuns(const QStringList& args) {
    const int asked = args.size() > 1 ? args.at(1).toInt() : DEFAULT_RUNS;
    return std::max(asked, MIN_RUNS);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = fRuns(QCoreApplication::arguments());
    const QString folder = QCoreApplication::applicationDirPath();
    QTemporaryDir logs;
    const QString logPath = logs.filePath(QStringLiteral("programs.log"));

    e2e::XSession session;
    if (!session.isReady()) {
        std::fprintf(stderr, "no X session: %s\n", qPrintable(session.error()));
        return 1;
    }
    Contender planet("planet", folder + QStringLiteral("/planet_first_frame"), {});
    Contender floor("floor", folder + QStringLiteral("/planet_floor"),
                    {bench::planetPicturePath(folder)});
    Contender loaded("planet, window loaded", folder + QStringLiteral("/planet_first_frame"), {},
                     true);
    Contender floorDialog("floor + dialog", folder + QStringLiteral("/planet_floor_dialog"),
                          {bench::planetPicturePath(folder)});

    // One run each first, not counted: it fills the file cache for all.
    Contender* const turn[] = {&planet, &floor, &loaded, &floorDialog};
    for (Contender* c : turn) {
        runOnce(*c, session, logPath, false);
    }
    for (int i = 0; i < runs; ++i) {
        const bool planetFirst = i % 2 == 0;
        runOnce(planetFirst ? planet : floor, session, logPath, true);
        runOnce(planetFirst ? floor : planet, session, logPath, true);
        runOnce(planetFirst ? loaded : floorDialog, session, logPath, true);
        runOnce(planetFirst ? floorDialog : loaded, session, logPath, true);
    }
    int failures = 0;
    for (const Contender* c : turn) {
        failures += c->failures;
    }
    if (failures > 0) {
        logs.setAutoRemove(false);
        std::printf("runs that did not end as asked (log: %s):", qPrintable(logPath));
        for (const Contender* c : turn) {
            std::printf(" %s %d", c->name, c->failures);
        }
        std::printf("\n");
    }

    std::printf("Start-up to first frame on Xvfb + openbox, %d interleaved runs each\n", runs);
    const bench::Summary planetStart = bench::fSummary(planet.firstFrameMs);
    const bench::Summary floorStart = bench::fSummary(floor.firstFrameMs);
    bench::printPair("start-up (ms)", planetStart, floorStart);
    bench::printVerdict("start-up, planet / floor", planetStart.median, floorStart.median, 1.05);

    std::printf("  %-28s median %.3f (each planet run over the floor run beside it)\n",
                "start-up, run by run", fPairedRatio(planet.firstFrameMs, floor.firstFrameMs));
    printToProcessEnd(planet, floor);
    const bench::Summary planetCpu = bench::fSummary(planet.cpuMs);
    const bench::Summary floorCpu = bench::fSummary(floor.cpuMs);
    bench::printPair("processor time (ms)", planetCpu, floorCpu);
    std::printf("  %-28s ratio %.3f   (the work itself, whatever the load)\n",
                "processor, planet / floor", bench::fRatio(planetCpu.median, floorCpu.median));

    const bench::Summary planetPeak = bench::fSummary(planet.peakMiB);
    const bench::Summary floorPeak = bench::fSummary(floor.peakMiB);
    bench::printPair("peak resident (MiB)", planetPeak, floorPeak);
    bench::printVerdict("memory, planet / floor", planetPeak.median, floorPeak.median, 1.05);

    std::printf("With the preferences window loaded hidden after the first frame, against the "
                "floor with the plain dialog loaded after its own\n");
    const bench::Summary loadedPeak = bench::fSummary(loaded.peakMiB);
    const bench::Summary dialogPeak = bench::fSummary(floorDialog.peakMiB);
    bench::printPair("peak resident (MiB)", loadedPeak, dialogPeak);
    bench::printVerdict("memory, loaded / floors", loadedPeak.median, dialogPeak.median, 1.05);
    std::printf("  %-28s ratio %.3f   (the planet floor alone)\n", "memory, loaded / floor",
                bench::fRatio(loadedPeak.median, floorPeak.median));
    const bench::Summary loadedStart = bench::fSummary(loaded.wallMs);
    const bench::Summary dialogStart = bench::fSummary(floorDialog.wallMs);
    bench::printPair("to the window loaded (ms)", loadedStart, dialogStart);
    return planet.wallMs.empty() || floor.wallMs.empty() || loaded.peakMiB.empty() ||
                   floorDialog.peakMiB.empty()
               ? 1
               : 0;
}
