// What the preferences window costs, each figure against a baseline from the
// same run (offscreen, the real window loaded as start-up loads it):
// - opening the loaded window from the menu to its first painted frame, and one
//   tab switch to its painted frame (which also stores the tab), against
//   showing a plain top-level window of the same size and painting its first
//   frame. Each opening is the first one of a freshly loaded window, as the
//   window start-up loads hidden is opened once (Close destroys it, the next
//   opening loads a new one); the plain window is a fresh one each time too, so
//   both pay for their first show (native window, backing store, polish).
// - a switch of colour scheme with its icons and the write of skinTheme,
//   against one repaint of the window, and against one frame at 60 Hz;
// - Save (every key in one file replacement, the autostart entry, the settings
//   applied again) against writing one single key;
// - one corner-resize step (the resize event with the shape rule, every control
//   scaled and the icons of the width band) against moving and resizing as many
//   plain widgets once.
// The single key write is also the part of a tab switch that stores the tab, and
// a repaint of the shown window with nothing changed is the part of both the
// opening and the tab switch that draws the controls.
// The fair floor for a window of some 300 controls is not an empty window but
// a plain Qt dialog of the same pages (prefsFloorDialog.h): loading it hidden,
// opening it, a tab switch, a repaint and the memory it adds are measured beside
// the window's own, each of which should also fit in one frame at 60 Hz.
// The window stores the tab at once, in a file replacement made durable, which
// a stock dialog does not do: the tab switch is also read against the dialog's
// switch and the single key write together.
// Run: build/<preset>/stage/planet_prefs_bench
#include "core/modMain.h"
#include "core/startupSteps.h"
#include "framework/cForm.h"
#include "prefs/look/prefsTheme.h"
#include "prefs/pages/prefsTabs.h"
#include "prefs/values/prefsSave.h"
#include "prefs/window/loadedPrefsWindow.h"
#include "prefs/window/makeProgramPreferencesAvailable.h"
#include "prefs/window/planetPrefs.h"
#include "prefsFloorDialog.h"
#include "settings/globals.h"
#include "settings/iniFile.h"
#include "settings/settingsFile.h"
#include "util/programHooks.h"
#include "verdictReporter.h"
#include "widgets/cfMain.h"
#include "windowMemory.h"

#include <QApplication>
#include <QCheckBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Every opening makes a new window (outside the timing); a few are enough.
constexpr int OPENINGS = 20;
// Processes each window's memory is measured in.
constexpr int MEMORY_RUNS = 5;
constexpr double FRAME_US = 16'667.0; // one frame at 60 Hz

// To the painted frame: the paint is made at once and flushed, then whatever
// the change posted (layout requests, updates) is handled too.
void paintNow(QWidget& window) {
    window.repaint();
    QCoreApplication::processEvents();
}

// The old window's deferred deletion is done before the next is loaded.
// It opens on the page the plain dialog opens on, whichever tab the figure
// run before it left stored: both draw the same controls.
void unloadPrefsOnFirstPage() {
    unloadPrefsForm();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gblLastSelectedTab = QString::fromUtf8(prefsTabs().front().key);
}

void loadFreshPrefs() {
    unloadPrefsOnFirstPage();
    prefsForm();
}

// Showing a window made afresh (outside the timing) to its first painted frame.
template <class Make> void showFresh(benchmark::State& state, Make make) {
    for (auto _ : state) {
        state.PauseTiming();
        auto window = make();
        state.ResumeTiming();
        window->show();
        paintNow(*window);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

std::unique_ptr<bench::PrefsFloorDialog> fFloorDialog() {
    return std::make_unique<bench::PrefsFloorDialog>(bench::fDesignedPrefsFont());
}

// What a load posts (layout requests, deferred calls) is handled as the event
// loop would handle it right after, and counts as loading. Left queued, every
// later load would scan a longer queue, and whichever ran after it with it.
void handlePosted() {
    QCoreApplication::sendPostedEvents();
}

void BM_PrefsLoaded(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        unloadPrefsOnFirstPage();
        handlePosted();
        state.ResumeTiming();
        prefsForm();
        handlePosted();
    }
}
BENCHMARK(BM_PrefsLoaded)->Unit(benchmark::kMicrosecond)->Iterations(OPENINGS);

void BM_FloorDialogLoaded(benchmark::State& state) {
    for (auto _ : state) {
        auto dialog = fFloorDialog();
        handlePosted();
        state.PauseTiming();
        dialog.reset();
        handlePosted();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FloorDialogLoaded)->Unit(benchmark::kMicrosecond)->Iterations(OPENINGS);

void BM_FloorDialogShown(benchmark::State& state) {
    showFresh(state, fFloorDialog);
}
BENCHMARK(BM_FloorDialogShown)->Unit(benchmark::kMicrosecond)->Iterations(OPENINGS);

// Between the same two pages as the window's tab switch.
void BM_FloorDialogTabSwitch(benchmark::State& state) {
    auto dialog = fFloorDialog();
    dialog->show();
    paintNow(*dialog);
    const int pages[] = {static_cast<int>(fFindPrefsTab("config") - prefsTabs().data()),
                         static_cast<int>(fFindPrefsTab("general") - prefsTabs().data())};
    int next = 0;
    for (auto _ : state) {
        dialog->tabs().setCurrentIndex(pages[next]);
        paintNow(*dialog);
        next = 1 - next;
    }
}
BENCHMARK(BM_FloorDialogTabSwitch)->Unit(benchmark::kMicrosecond);

void BM_FloorDialogRepaint(benchmark::State& state) {
    auto dialog = fFloorDialog();
    dialog->show();
    paintNow(*dialog);
    for (auto _ : state) {
        paintNow(*dialog);
    }
}
BENCHMARK(BM_FloorDialogRepaint)->Unit(benchmark::kMicrosecond);

void BM_PlainWindowShown(benchmark::State& state) {
    const QSize size = prefsForm().size();
    showFresh(state, [size] {
        auto plain = std::make_unique<QWidget>();
        plain->resize(size);
        return plain;
    });
}
BENCHMARK(BM_PlainWindowShown)->Unit(benchmark::kMicrosecond)->Iterations(OPENINGS);

void BM_PrefsShown(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        loadFreshPrefs();
        state.ResumeTiming();
        makeProgramPreferencesAvailable();
        paintNow(prefsForm());
    }
}
BENCHMARK(BM_PrefsShown)->Unit(benchmark::kMicrosecond)->Iterations(OPENINGS);

void BM_PrefsTabSwitch(benchmark::State& state) {
    loadFreshPrefs();
    PlanetPrefs& prefs = prefsForm();
    makeProgramPreferencesAvailable();
    paintNow(prefs);
    const PrefsTab* tabs[] = {fFindPrefsTab("config"), fFindPrefsTab("general")};
    int next = 0;
    for (auto _ : state) {
        prefs.picButtonMouseUpEvent(*tabs[next]);
        paintNow(prefs);
        next = 1 - next;
    }
}
BENCHMARK(BM_PrefsTabSwitch)->Unit(benchmark::kMicrosecond);

// Painting the shown window again with nothing changed: what its controls cost
// to draw, the least any frame of it costs.
void BM_PrefsRepaint(benchmark::State& state) {
    loadFreshPrefs();
    PlanetPrefs& prefs = prefsForm();
    makeProgramPreferencesAvailable();
    paintNow(prefs);
    for (auto _ : state) {
        paintNow(prefs);
    }
}
BENCHMARK(BM_PrefsRepaint)->Unit(benchmark::kMicrosecond);

// A switch of colour scheme from the menu, dark and light in turn: every
// control re-coloured, the sixteen icons of the scheme set (decoded once per
// window, so after the first two switches from the window's cache), skinTheme
// written, and the window painted.
void BM_PrefsSchemeSwitch(benchmark::State& state) {
    loadFreshPrefs();
    PlanetPrefs& prefs = prefsForm();
    makeProgramPreferencesAvailable();
    paintNow(prefs);
    void (*const clicks[])(PrefsScheme&) = {mnuDark_Click, mnuLight_Click};
    int next = 0;
    for (auto _ : state) {
        clicks[next](prefs.scheme);
        paintNow(prefs);
        next = 1 - next;
    }
}
BENCHMARK(BM_PrefsSchemeSwitch)->Unit(benchmark::kMicrosecond);

void BM_SingleKeyWrite(benchmark::State& state) {
    int value = 0;
    for (auto _ : state) {
        sPutINISetting(PLANET_SECTION, QStringLiteral("benchKey"), QString::number(++value),
                       gblSettingsFile);
    }
}
BENCHMARK(BM_SingleKeyWrite)->Unit(benchmark::kMicrosecond);

void BM_PrefsSave(benchmark::State& state) {
    PlanetPrefs& prefs = prefsForm();
    int value = 0;
    for (auto _ : state) {
        state.PauseTiming();
        gblMaximiseFormX = QString::number(++value); // something to write each time
        state.ResumeTiming();
        btnSave_Click(prefs.controls());
    }
}
BENCHMARK(BM_PrefsSave)->Unit(benchmark::kMicrosecond);

// Inner heights in pixels a drag alternates between: within one width band of
// the tab icons, and across two bands, so that every step reads icon files.
constexpr int DRAG_WITHIN_BAND[] = {900, 960};
constexpr int DRAG_ACROSS_BANDS[] = {900, 1100};

void BM_PlainWidgetsPlaced(benchmark::State& state) {
    QWidget plain;
    plain.resize(prefsForm().size());
    std::vector<QWidget*> widgets;
    for (qsizetype i = 0; i < prefsForm().controls().all().size(); ++i) {
        widgets.push_back(new QWidget(&plain));
    }
    plain.show();
    paintNow(plain);
    int step = 0;
    for (auto _ : state) {
        step = 1 - step;
        for (QWidget* widget : widgets) {
            widget->setGeometry(10 + step, 10 + step, 100 + step, 20 + step);
        }
    }
}
BENCHMARK(BM_PlainWidgetsPlaced)->Unit(benchmark::kMicrosecond);

void cornerResizeSteps(benchmark::State& state, const int (&heights)[2]) {
    loadFreshPrefs();
    PlanetPrefs& prefs = prefsForm();
    makeProgramPreferencesAvailable();
    paintNow(prefs);
    prefs.controls().ui.chkEnableResizing->setChecked(true);
    int step = 0;
    for (auto _ : state) {
        step = 1 - step;
        prefs.resize(prefs.width(), heights[step]);
    }
    state.counters["iconSize"] = prefs.prefsIconSize;
    // The other figures want the window as start-up leaves it: loaded afresh, hidden.
    loadFreshPrefs();
}

void BM_PrefsCornerResizeStep(benchmark::State& state) {
    cornerResizeSteps(state, DRAG_WITHIN_BAND);
}
BENCHMARK(BM_PrefsCornerResizeStep)->Unit(benchmark::kMicrosecond);

void BM_PrefsCornerResizeStepAcrossBands(benchmark::State& state) {
    cornerResizeSteps(state, DRAG_ACROSS_BANDS);
}
BENCHMARK(BM_PrefsCornerResizeStepAcrossBands)->Unit(benchmark::kMicrosecond);

// The program as start-up leaves it before the window is loaded.
void startProgram() {
    initialiseGlobalVars();
    getToolSettingsFile();
    readSettingsFile(PLANET_SECTION, gblSettingsFile);
    createFormOnCurrentDisplay();
    adjustMainControls();
    programHooks().adjustMainControls = adjustMainControls;
    installLoadedPrefsWindow(); // what the menu opens
}

// A child started by bench::reportMemoryAdded: the memory one window adds.
int measureMemory(const char* window) {
    startProgram();
    std::unique_ptr<bench::PrefsFloorDialog> dialog;
    if (std::strcmp(window, "dialog") == 0) {
        bench::printMemoryAdded([&]() -> QWidget& {
            dialog = fFloorDialog();
            return *dialog;
        });
    } else {
        bench::printMemoryAdded([]() -> QWidget& { return prefsForm(); });
    }
    dialog.reset();
    unloadPrefsForm();
    fMain->unloadForms();
    fMain.reset();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    if (argc == 3 && std::strcmp(argv[1], bench::MEMORY_ARGUMENT) == 0) {
        return measureMemory(argv[2]);
    }
    startProgram();
    prefsForm(); // loaded hidden, as after start-up

    std::vector<char*> args = bench::fRepeatedArguments(argc, argv);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    bench::VerdictReporter reporter(
        {{"load hidden / plain dialog", "BM_PrefsLoaded", "BM_FloorDialogLoaded", 1.5},
         {"open the loaded window / plain dialog", "BM_PrefsShown", "BM_FloorDialogShown", 1.5},
         {"tab switch / plain dialog", "BM_PrefsTabSwitch", "BM_FloorDialogTabSwitch", 1.5},
         {"tab switch / plain dialog's and one key written", "BM_PrefsTabSwitch",
          "BM_FloorDialogTabSwitch", 1.5, "BM_SingleKeyWrite"},
         {"repaint / plain dialog", "BM_PrefsRepaint", "BM_FloorDialogRepaint", 1.5},
         {"open the loaded window / plain window", "BM_PrefsShown", "BM_PlainWindowShown", 2.0},
         {"tab switch / plain window", "BM_PrefsTabSwitch", "BM_PlainWindowShown", 2.0},
         {"repaint, nothing changed / plain", "BM_PrefsRepaint", "BM_PlainWindowShown", 2.0},
         {"save / one key", "BM_PrefsSave", "BM_SingleKeyWrite", 2.0},
         {"scheme switch / window repaint", "BM_PrefsSchemeSwitch", "BM_PrefsRepaint", 4.0},
         {"corner-resize step / as many plain widgets placed", "BM_PrefsCornerResizeStep",
          "BM_PlainWidgetsPlaced", 3.0},
         {"corner-resize step across icon bands / plain widgets",
          "BM_PrefsCornerResizeStepAcrossBands", "BM_PlainWidgetsPlaced", 3.0}},
        {{"load hidden within one frame (us)", "BM_PrefsLoaded", nullptr, false, FRAME_US},
         {"open within one frame (us)", "BM_PrefsShown", nullptr, false, FRAME_US},
         {"tab switch within one frame (us)", "BM_PrefsTabSwitch", nullptr, false, FRAME_US},
         {"repaint within one frame (us)", "BM_PrefsRepaint", nullptr, false, FRAME_US},
         {"scheme switch within one frame (us)", "BM_PrefsSchemeSwitch", nullptr, false, FRAME_US},
         {"corner-resize step across icon bands within one frame (us)",
          "BM_PrefsCornerResizeStepAcrossBands", nullptr, false, FRAME_US}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    bench::reportMemoryAdded(QCoreApplication::applicationFilePath(), "window", "dialog",
                             MEMORY_RUNS, 1.5);
    unloadPrefsForm();
    fMain->unloadForms(); // before the application goes
    fMain.reset();
    return 0;
}
