// Idle cost of a running planet against the floor program left running beside
// it for the same time, on a private X server with a window manager: processor
// time and wakeups (voluntary context switches; preemptions by a busy machine
// are shown apart) of every thread, while nothing happens. planet's only allowed activity is its
// own timers; their ticks in the period are printed beside its wakeups. Usage: planet_idle_bench
// [seconds, default 60]
#include "benchReport.h"
#include "floorScene.h"
#include "placement/frmTimer.h"
#include "planetRun.h"
#include "prefs/window/planetPrefs.h"
#include "procUsage.h"
#include "xSession.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>

namespace {

constexpr int DEFAULT_SECONDS = 60;
// Start-up's own work ends first: settings written, window mapped, and the
// first store of the hidden preferences window's position, which writes the
// file once (the position start-up left empty) a tick after the load.
constexpr int SETTLE_MS = PlanetPrefs::POSITION_INTERVAL_MS + 3000;
constexpr double CPU_GOAL = 1.5;

// The ticks planet's running timers give in the period: rotation and settings
// watches, and the position store of the preferences window start-up loads
// hidden; the reveal timer runs only while the widget is hidden.
int fTimerTicks(int seconds) {
    return seconds * 1000 / frmTimerForm::ROTATION_INTERVAL_MS +
           seconds * 1000 / frmTimerForm::SETTINGS_INTERVAL_MS +
           seconds * 1000 / PlanetPrefs::POSITION_INTERVAL_MS;
}

void printThreads(const char* who, const bench::ProcessUsage& usage) {
    for (const bench::ThreadUsage& t : usage.threads) {
        std::printf("    %-7s thread %-18s %8.2f ms %6lld wakeups %6lld preemptions\n", who,
                    qPrintable(t.name), t.cpuMs, static_cast<long long>(t.wakeups),
                    static_cast<long long>(t.preemptions));
    }
}

bench::Summary fOne(double v) {
    return {v, v, v};
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int seconds = args.size() > 1 ? std::max(1, args.at(1).toInt()) : DEFAULT_SECONDS;
    const QString folder = QCoreApplication::applicationDirPath();

    e2e::XSession session;
    if (!session.isReady()) {
        std::fprintf(stderr, "no X session: %s\n", qPrintable(session.error()));
        return 1;
    }
    // A settings file past its first run: the widget as it idles on a desktop.
    e2e::PlanetRun planet(session, {QStringLiteral("firstTimeRun=false")});
    QProcess* floor =
        session.start(folder + QStringLiteral("/planet_floor"), {bench::planetPicturePath(folder)});
    const QString floorWindow = session.waitForWindow(floor->processId(), 15000);
    if (!planet.started() || floorWindow.isEmpty()) {
        std::fprintf(stderr, "a window did not appear: planet %s, floor %s\n",
                     planet.started() ? "yes" : "no", floorWindow.isEmpty() ? "no" : "yes");
        return 1;
    }
    QThread::msleep(SETTLE_MS);

    const qint64 planetPid = planet.process()->processId();
    const qint64 floorPid = floor->processId();
    const bench::ProcessUsage planetStart = bench::sampleUsage(planetPid);
    const bench::ProcessUsage floorStart = bench::sampleUsage(floorPid);
    QThread::sleep(static_cast<unsigned long>(seconds));
    const bench::ProcessUsage planetUse =
        bench::fUsageBetween(planetStart, bench::sampleUsage(planetPid));
    const bench::ProcessUsage floorUse =
        bench::fUsageBetween(floorStart, bench::sampleUsage(floorPid));

    std::printf("Idle for %d s on Xvfb + openbox, planet and floor side by side\n", seconds);
    bench::printPair("processor time (ms)", fOne(planetUse.cpuMs()), fOne(floorUse.cpuMs()));
    const double planetWakeups = static_cast<double>(planetUse.wakeups());
    const double floorWakeups = static_cast<double>(floorUse.wakeups());
    bench::printPair("wakeups", fOne(planetWakeups), fOne(floorWakeups));
    if (floorUse.cpuMs() > 0) {
        bench::printVerdict("idle processor, planet / floor", planetUse.cpuMs(), floorUse.cpuMs(),
                            CPU_GOAL);
    } else {
        std::printf("  idle processor, planet / floor: no ratio, the floor used no processor "
                    "time at all\n");
    }
    const int ticks = fTimerTicks(seconds);
    const double beyond = planetWakeups - floorWakeups - ticks;
    std::printf("  planet's timer ticks in the period: %d, %.3f ms of processor time each\n", ticks,
                ticks > 0 ? planetUse.cpuMs() / ticks : 0.0);
    std::printf("  wakeups beyond the floor's and the timers' ticks: %.0f   goal <= 0   %s\n",
                beyond, beyond <= 0 ? "met" : "MISSED");
    printThreads("planet", planetUse);
    printThreads("floor", floorUse);
    return 0;
}
