// Resident memory of the running widget after 1 reload against after 100,
// each reload asked for the way F5 asks for it, inside the one running message
// loop, with the planet painted in between. Runs the real start-up on the
// offscreen platform with a fresh settings folder; no display needed.
// Usage: planet_reload_bench [reloads, default 100]
#include "core/modMain.h"
#include "framework/cForm.h"
#include "offscreenProgram.h"
#include "procUsage.h"
#include "util/programHooks.h"
#include "widgets/cfMain.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <vector>

namespace {

constexpr int DEFAULT_RELOADS = 100;
constexpr int GAP_MS = 10;     // room for the paint that follows each reload
constexpr int SETTLE_MS = 500; // before the samples that are compared
constexpr double GOAL_KIB = 1024;

class ReloadDriver {
public:
    explicit ReloadDriver(int reloads) : m_reloads(reloads) {}
    void start() {
        QTimer::singleShot(SETTLE_MS, [this] { next(); });
    }
    // Resident KiB before the first reload and after each one.
    const std::vector<qint64>& resident() const { return m_resident; }
    int paintsOfLastForm() const { return m_paints; }

private:
    void next() {
        m_resident.push_back(bench::fStatusKiB(QCoreApplication::applicationPid(), "VmRSS"));
        const int done = static_cast<int>(m_resident.size()) - 1;
        if (done == m_reloads) {
            m_paints = fMain && fMain->planetForm() ? fMain->planetForm()->paintCount() : 0;
            QCoreApplication::exit(0);
            return;
        }
        callHook(programHooks().reloadWidget); // the call F5 makes
        const bool sampledNext = done + 1 == 1 || done + 1 == m_reloads;
        QTimer::singleShot(sampledNext ? SETTLE_MS : GAP_MS, [this] { next(); });
    }

    int m_reloads;
    int m_paints = 0;
    std::vector<qint64> m_resident;
};

} // namespace

int main(int argc, char** argv) {
    const bench::OffscreenProgram program(argc, argv);

    const QStringList args = QApplication::arguments();
    const int reloads = args.size() > 1 ? std::max(2, args.at(1).toInt()) : DEFAULT_RELOADS;
    ReloadDriver driver(reloads);
    driver.start();
    Main(); // start-up, then the message loop until the driver ends it

    const std::vector<qint64>& kib = driver.resident();
    std::printf("Resident memory across reloads (offscreen, %d reloads)\n", reloads);
    for (int n : {0, 1, 10, 25, 50, reloads}) {
        if (n < static_cast<int>(kib.size())) {
            std::printf("  after %3d reloads: %8.2f MiB\n", n, static_cast<double>(kib[n]) / 1024);
        }
    }
    const double growth = static_cast<double>(kib.back() - kib.at(1));
    std::printf("  growth from 1 to %d reloads: %.0f KiB   goal <= %.0f KiB   %s\n", reloads,
                growth, GOAL_KIB, growth <= GOAL_KIB ? "met" : "MISSED");
    std::printf("  paints of the last planet window: %d, error boxes: %d\n",
                driver.paintsOfLastForm(), bench::OffscreenProgram::errorBoxes());
    bench::OffscreenProgram::end();
}
