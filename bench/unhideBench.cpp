// How soon "planet unhide" brings a hidden planet back, beside the floor
// program's start-up on the same X server. A planet runs hidden (hidden the way
// a user does it, through its menu); a second process "planet unhide" writes
// the request and ends; the running planet's window shape turning from empty to
// the planet (no compositor: the shape follows the picture) marks the moment
// it is back on screen. Timed from the end of the second process, and from its
// start (its own start-up included). Every cycle hides the same planet again.
// Usage: planet_unhide_bench [cycles, default 10]
#include "benchReport.h"
#include "childRun.h"
#include "floorScene.h"
#include "planetRun.h"
#include "shapeWatch.h"
#include "xSession.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int DEFAULT_CYCLES = 10;
constexpr int FLOOR_RUNS = 11;
constexpr int RUN_TIMEOUT_MS = 30000;
constexpr int SHOW_TIMEOUT_MS = 15000; // more than two settings ticks
constexpr double GOAL_MS = 200;
const QPoint ON_PLANET(150, 150);

using Clock = bench::ShapeWatch::Clock;

double fMsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Right-click, then Hide Widget (second from the bottom of the menu); true
// once the planet's shape is empty.
bool hideThroughTheMenu(const e2e::XSession& session, qint64 pid, const bench::ShapeWatch& shape) {
    return session.chooseFromMenu(
               pid, ON_PLANET,
               {QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Return")}) &&
           e2e::waitUntil([&] { return shape.isEmpty(); }, 10000);
}

double fFloorStartupMs(const e2e::XSession& session, const QString& folder,
                       const QString& logPath) {
    std::vector<double> wallMs;
    for (int i = 0; i < FLOOR_RUNS; ++i) {
        QTemporaryDir config;
        QProcessEnvironment env = session.environment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        env.insert(QString::fromLatin1(bench::EXIT_AFTER_FIRST_FRAME), QStringLiteral("1"));
        const bench::ChildRun run =
            bench::runToEnd(folder + QStringLiteral("/planet_floor"),
                            {bench::planetPicturePath(folder)}, env, logPath, RUN_TIMEOUT_MS);
        if (run.ended && run.exitCode == 0 && i > 0) { // the first fills the file cache
            wallMs.push_back(run.wallMs);
        }
    }
    return bench::fSummary(wallMs).median;
}

struct Timings {
    std::vector<double> afterEndMs; // below 0: back before the second process ended
    std::vector<double> afterStartMs;
    int failures = 0;
};

// One cycle: hide through the menu, run "planet unhide" to its end, wait for the planet.
void measureOneUnhide(const e2e::XSession& session, const e2e::PlanetRun& planet,
                      bench::ShapeWatch& shape, const QString& logPath, Timings& timings) {
    if (!hideThroughTheMenu(session, planet.process()->processId(), shape)) {
        ++timings.failures;
        return;
    }
    QProcessEnvironment env = session.environment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), planet.configDir());
    shape.reset();
    const Clock::time_point started = Clock::now();
    const bench::ChildRun second = bench::runToEnd(
        QStringLiteral(PLANET_EXE), {QStringLiteral("unhide")}, env, logPath, RUN_TIMEOUT_MS);
    const Clock::time_point ended = Clock::now();
    if (!second.ended ||
        !e2e::waitUntil([&] { return shape.shownAt().has_value(); }, SHOW_TIMEOUT_MS)) {
        ++timings.failures;
        return;
    }
    const Clock::time_point shown = *shape.shownAt();
    timings.afterEndMs.push_back(fMsBetween(ended, shown));
    timings.afterStartMs.push_back(fMsBetween(started, shown));
}

void printTimings(const Timings& timings, double floorMs, int cycles) {
    std::printf("\"planet unhide\" to the planet on screen, %d cycles, Xvfb + openbox\n", cycles);
    const bench::Summary fromEnd = bench::fSummary(timings.afterEndMs);
    const bench::Summary floor{floorMs, floorMs, floorMs};
    bench::printPair("after unhide ended (ms)", fromEnd, floor);
    bench::printPair("after unhide started (ms)", bench::fSummary(timings.afterStartMs), floor);
    std::printf("  %-28s worst %.1f ms   goal <= %.0f ms   %s\n", "after unhide ended",
                fromEnd.high, GOAL_MS,
                !timings.afterEndMs.empty() && fromEnd.high <= GOAL_MS ? "met" : "MISSED");
    std::printf("  (floor: the floor program's start-up to its first frame, median of %d)\n",
                FLOOR_RUNS - 1);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int cycles = args.size() > 1 ? std::max(1, args.at(1).toInt()) : DEFAULT_CYCLES;
    e2e::XSession session;
    if (!session.isReady()) {
        std::fprintf(stderr, "no X session: %s\n", qPrintable(session.error()));
        return 1;
    }
    QTemporaryDir logs;
    const QString logPath = logs.filePath(QStringLiteral("programs.log"));
    const double floorMs =
        fFloorStartupMs(session, QCoreApplication::applicationDirPath(), logPath);

    // In the corner, half size, hidden for an hour once hidden.
    e2e::PlanetRun planet(session,
                          {QStringLiteral("firstTimeRun=false"), QStringLiteral("maximiseFormX=0"),
                           QStringLiteral("maximiseFormY=0"), QStringLiteral("gaugeSize=50"),
                           QStringLiteral("hidingTime=5")});
    bench::ShapeWatch shape(session.display(), planet.window());
    if (!planet.started() || !shape.isWatching()) {
        std::fprintf(stderr, "no planet window to watch\n");
        return 1;
    }
    Timings timings;
    for (int i = 0; i < cycles; ++i) {
        measureOneUnhide(session, planet, shape, logPath, timings);
    }
    if (timings.failures > 0) {
        logs.setAutoRemove(false);
        std::printf("cycles that did not complete: %d (log: %s)\n", timings.failures,
                    qPrintable(logPath));
    }
    printTimings(timings, floorMs, cycles);
    return timings.afterEndMs.empty() ? 1 : 0;
}
