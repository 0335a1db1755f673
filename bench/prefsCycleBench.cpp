// Heap in use while the preferences window is used: cycles of opening it from
// the menu, a click on each of its eight tab icons and Close, inside the one
// running message loop of the real start-up (offscreen, a fresh settings
// folder). The heap after 40 cycles is the baseline for the heap after 160:
// their difference over the 120 cycles between is what one cycle keeps.
// Usage: planet_prefs_cycle_bench [cycles, default 160]
#include "core/modMain.h"
#include "offscreenProgram.h"
#include "prefs/pages/prefsTabs.h"
#include "prefs/window/makeProgramPreferencesAvailable.h"
#include "prefs/window/planetPrefs.h"
#include "procUsage.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <cstdio>
#include <malloc.h>

namespace {

constexpr int DEFAULT_CYCLES = 160;
constexpr int BASELINE_CYCLES = 40;
constexpr int SETTLE_MS = 500;
constexpr double GOAL_BYTES = 1024;

qint64 fHeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<qint64>(info.uordblks + info.hblkhd);
}

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A left click on the icon showing on top, delivered as the window delivers it.
void clickTab(PlanetPrefs& prefs, const PrefsTab& tab) {
    const TabControls& built = prefs.controls().ofTab(tab);
    QLabel& icon = built.imageClicked->isVisible() ? *built.imageClicked : *built.image;
    const QPointF at = icon.rect().center();
    const QPointF global = icon.mapToGlobal(at);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, global, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&icon, &event);
    }
}

void cycle() {
    makeProgramPreferencesAvailable();
    settle();
    PlanetPrefs& prefs = prefsForm();
    for (const PrefsTab& tab : prefsTabs()) {
        clickTab(prefs, tab);
        QCoreApplication::processEvents();
    }
    prefs.btnCancel_Click();
    settle();
}

struct Sample {
    qint64 heap = 0;
    qint64 residentKiB = 0;
    qsizetype widgets = 0;
};

Sample fSample() {
    settle();
    return {fHeapInUse(), bench::fStatusKiB(QCoreApplication::applicationPid(), "VmRSS"),
            QApplication::allWidgets().size()};
}

// The offscreen platform says for every opening that it cannot raise a window.
void quietPlatform(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtWarningMsg || !text.contains(QLatin1String("does not support"))) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
}

} // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(quietPlatform);
    const bench::OffscreenProgram program(argc, argv);

    const QStringList args = QApplication::arguments();
    const int cycles =
        args.size() > 1 ? std::max(BASELINE_CYCLES + 1, args.at(1).toInt()) : DEFAULT_CYCLES;
    Sample baseline;
    Sample last;
    QTimer::singleShot(SETTLE_MS, [&] {
        for (int n = 1; n <= cycles; ++n) {
            cycle();
            if (n == BASELINE_CYCLES) {
                baseline = fSample();
            }
        }
        last = fSample();
        QCoreApplication::exit(0);
    });
    Main(); // start-up, then the message loop until the cycles are done

    const double perCycle =
        static_cast<double>(last.heap - baseline.heap) / (cycles - BASELINE_CYCLES);
    std::printf("Heap across preferences cycles (open, eight tab clicks, Close; offscreen)\n");
    std::printf("  after %3d cycles: heap %8.1f KiB  resident %8.1f KiB  widgets %lld\n",
                BASELINE_CYCLES, double(baseline.heap) / 1024, double(baseline.residentKiB),
                static_cast<long long>(baseline.widgets));
    std::printf("  after %3d cycles: heap %8.1f KiB  resident %8.1f KiB  widgets %lld\n", cycles,
                double(last.heap) / 1024, double(last.residentKiB),
                static_cast<long long>(last.widgets));
    std::printf("  kept per cycle: %.0f bytes   goal <= %.0f bytes   %s\n", perCycle, GOAL_BYTES,
                perCycle <= GOAL_BYTES ? "met" : "MISSED");
    std::printf("  error boxes: %d\n", bench::OffscreenProgram::errorBoxes());
    bench::OffscreenProgram::end();
}
