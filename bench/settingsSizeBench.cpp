// Start-up and idle cost of planet with a large settings file, each against
// the same figure with a 1 KB file measured in the same run: a file of 1 KB,
// 1 MB and 64 MB (the most the program reads), each the program's section with
// filler key lines after its own keys, so every key the file lacks is looked
// for to the end. On a private X server with a window manager.
// Start-up: runs that end after the first frame, the sizes taking turns so a
// change in the machine's load hits all alike; medians compared.
// Idle: one planet per size, side by side for the same period, which holds
// several ticks of the timer that polls the file for "unhide"; processor time
// compared.
// Usage: planet_settings_size_bench [start-up runs of each, default 9]
//                                   [idle seconds, default 36]
#include "benchReport.h"
#include "benchStats.h"
#include "childRun.h"
#include "floorScene.h"
#include "placement/frmTimer.h"
#include "prefs/window/planetPrefs.h"
#include "procUsage.h"
#include "xSession.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <array>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int DEFAULT_RUNS = 9;
constexpr int DEFAULT_IDLE_SECONDS = 36;
constexpr int RUN_TIMEOUT_MS = 120000;
// Start-up's own work ends first, the hidden preferences window's first
// store of its place included, and the one read of the changed file by each
// timer after it: the files have to stay unchanged for two position ticks
// (each write of a large file, and the reads after it, are start-up's cost,
// not idle cost).
constexpr int QUIET_MS = 2 * PlanetPrefs::POSITION_INTERVAL_MS + 3000;
constexpr int SETTLE_TIMEOUT_MS = 300000;

struct FileSize {
    const char* name;
    qint64 bytes;
};
// The largest a little under the cap, so the keys start-up and the
// preferences window add leave it readable.
constexpr qint64 KIB = 1024;
constexpr std::array<FileSize, 3> SIZES = {
    {{"1 KB", KIB}, {"1 MB", KIB* KIB}, {"64 MB", 64 * KIB* KIB - 64 * KIB}}};

// A settings folder whose file has the program's keys, then filler lines up to
// the size.
bool writeSettings(const QString& config, qint64 bytes) {
    QDir(config).mkpath(QStringLiteral("planet"));
    QFile file(config + QStringLiteral("/planet/settings.ini"));
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    QByteArray text = "[Software\\planet]\nfirstTimeRun=false\n";
    QByteArray chunk;
    for (int line = 0; text.size() + chunk.size() < bytes; ++line) {
        const QByteArray filler = "filler" + QByteArray::number(line) + "=the quick brown fox\n";
        if (text.size() + chunk.size() + filler.size() > bytes) {
            break;
        }
        chunk += filler;
        if (chunk.size() > KIB * KIB) {
            text += chunk;
            chunk.clear();
        }
    }
    text += chunk;
    return file.write(text) == text.size();
}

struct Contender {
    FileSize size;
    QTemporaryDir config;
    std::vector<double> wallMs;
    std::vector<double> cpuMs;
    int failures = 0;
};

void startOnce(Contender& c, const e2e::XSession& session, const QString& program,
               const QString& logPath, bool keep) {
    QProcessEnvironment env = session.environment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), c.config.path());
    env.insert(QString::fromLatin1(bench::EXIT_AFTER_FIRST_FRAME), QStringLiteral("1"));
    const bench::ChildRun run = bench::runToEnd(program, {}, env, logPath, RUN_TIMEOUT_MS);
    if (!run.ended || run.exitCode != 0) {
        ++c.failures;
    } else if (keep) {
        c.wallMs.push_back(run.wallMs);
        c.cpuMs.push_back(run.cpuMs);
    }
}

void printAgainstSmallest(const char* what, const std::vector<double>& medians) {
    for (std::size_t i = 0; i < SIZES.size(); ++i) {
        std::printf("  %-22s %-6s %10.2f   ratio to 1 KB %.3f\n", what, SIZES.at(i).name,
                    medians.at(i), bench::fRatio(medians.at(i), medians.at(0)));
    }
}

void measureStartUp(std::vector<std::unique_ptr<Contender>>& contenders,
                    const e2e::XSession& session, const QString& folder, int runs) {
    QTemporaryDir logs;
    const QString logPath = logs.filePath(QStringLiteral("programs.log"));
    const QString program = folder + QStringLiteral("/planet_first_frame");
    for (auto& c : contenders) {
        startOnce(*c, session, program, logPath, false); // fills the file cache
    }
    for (int i = 0; i < runs; ++i) {
        for (std::size_t k = 0; k < contenders.size(); ++k) {
            startOnce(*contenders.at((k + std::size_t(i)) % contenders.size()), session, program,
                      logPath, true);
        }
    }
    std::vector<double> wall;
    std::vector<double> cpu;
    for (const auto& c : contenders) {
        if (c->failures > 0) {
            logs.setAutoRemove(false);
            std::printf("  %s: %d runs did not end as asked (log: %s)\n", c->size.name, c->failures,
                        qPrintable(logPath));
        }
        wall.push_back(bench::fSummary(c->wallMs).median);
        cpu.push_back(bench::fSummary(c->cpuMs).median);
    }
    std::printf("Start-up to the first frame, %d runs of each, medians\n", runs);
    printAgainstSmallest("wall time (ms)", wall);
    printAgainstSmallest("processor time (ms)", cpu);
}

// What each settings file looks like from outside: size and time.
QList<std::pair<qint64, QDateTime>>
fFileStates(const std::vector<std::unique_ptr<Contender>>& contenders) {
    QList<std::pair<qint64, QDateTime>> states;
    for (const auto& c : contenders) {
        const QFileInfo file(c->config.filePath(QStringLiteral("planet/settings.ini")));
        states.append({file.size(), file.lastModified()});
    }
    return states;
}

// True once no settings file has changed for QUIET_MS.
bool waitForQuietFiles(const std::vector<std::unique_ptr<Contender>>& contenders) {
    QElapsedTimer total;
    total.start();
    QElapsedTimer quiet;
    quiet.start();
    auto seen = fFileStates(contenders);
    while (quiet.elapsed() < QUIET_MS) {
        if (total.elapsed() > SETTLE_TIMEOUT_MS) {
            return false;
        }
        QThread::msleep(500);
        const auto now = fFileStates(contenders);
        if (now != seen) {
            seen = now;
            quiet.restart();
        }
    }
    return true;
}

bool measureIdle(std::vector<std::unique_ptr<Contender>>& contenders, e2e::XSession& session,
                 int seconds) {
    std::vector<qint64> pids;
    for (const auto& c : contenders) {
        QProcess* planet = session.startPlanet(c->config.path());
        if (!planet || !planet->waitForStarted(5000) ||
            session.waitForWindow(planet->processId(), RUN_TIMEOUT_MS).isEmpty()) {
            std::fprintf(stderr, "planet with the %s file showed no window\n", c->size.name);
            return false;
        }
        pids.push_back(planet->processId());
    }
    if (!waitForQuietFiles(contenders)) {
        std::fprintf(stderr, "the settings files kept changing\n");
        return false;
    }
    std::vector<bench::ProcessUsage> before;
    before.reserve(pids.size());
    for (const qint64 pid : pids) {
        before.push_back(bench::sampleUsage(pid));
    }
    QThread::sleep(static_cast<unsigned long>(seconds));
    std::vector<double> cpu;
    std::vector<double> wakeups;
    for (std::size_t i = 0; i < pids.size(); ++i) {
        const bench::ProcessUsage use =
            bench::fUsageBetween(before.at(i), bench::sampleUsage(pids.at(i)));
        cpu.push_back(use.cpuMs());
        wakeups.push_back(static_cast<double>(use.wakeups()));
    }
    std::printf("Idle for %d s (%d ticks of the unhide poll), side by side\n", seconds,
                seconds * 1000 / frmTimerForm::SETTINGS_INTERVAL_MS);
    printAgainstSmallest("processor time (ms)", cpu);
    printAgainstSmallest("wakeups", wakeups);
    return true;
}

int fArgument(const QStringList& args, int at, int fallback) {
    return args.size() > at ? std::max(1, args.at(at).toInt()) : fallback;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int runs = fArgument(args, 1, DEFAULT_RUNS);
    const int seconds = fArgument(args, 2, DEFAULT_IDLE_SECONDS);
    const QString folder = QCoreApplication::applicationDirPath();

    e2e::XSession session;
    if (!session.isReady()) {
        std::fprintf(stderr, "no X session: %s\n", qPrintable(session.error()));
        return 1;
    }
    std::vector<std::unique_ptr<Contender>> contenders;
    for (const FileSize& size : SIZES) {
        auto c = std::make_unique<Contender>();
        c->size = size;
        if (!c->config.isValid() || !writeSettings(c->config.path(), size.bytes)) {
            std::fprintf(stderr, "no settings file of %s\n", size.name);
            return 1;
        }
        contenders.push_back(std::move(c));
    }
    measureStartUp(contenders, session, folder, runs);
    return measureIdle(contenders, session, seconds) ? 0 : 1;
}
