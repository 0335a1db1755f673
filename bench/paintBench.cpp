// What the planet and the about panel cost on screen, each against a baseline
// taken in the same run:
// - a repaint of the planet at an unchanged zoom (should be one blit of the
//   cached picture) and one Ctrl + wheel step at zoom 1.2 (one scaling, then
//   the blit), against one blit of the planet picture at that size;
// - the first Ctrl + wheel step after the sizes have rested (the picture read
//   again, then scaled), against a frame (16.7 ms);
// - the about panel's fade-in: the paint of each of its 20 frames, and the
//   whole fade through the message loop with its real 20 ms timer, against
//   its nominal 0.4 s.
// Run: build/<preset>/stage/planet_paint_bench (offscreen, no display needed).
#include "floorScene.h"
#include "framework/cForm.h"
#include "framework/framework.h"
#include "settings/globals.h"
#include "util/fileHelpers.h"
#include "verdictReporter.h"
#include "widgets/cwAbout.h"
#include "widgets/cwPlanet.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <vector>

namespace {

constexpr int ABOUT_WIDTH = 350;
constexpr int ABOUT_HEIGHT = 675;
constexpr int FADE_TICKS = 20;
constexpr double NOMINAL_FADE_MS = FADE_TICKS * cwAbout::FADE_INTERVAL_MS;

const QString PLANET_PICTURE = QStringLiteral("\\Resources\\images\\ovra.png");

// A form drawn the way Qt draws it on screen, into an image of its size.
struct FormImage {
    std::unique_ptr<fw::cForm> form;
    QImage target;

    FormImage(const QString& caption, int width, int height)
        : form(fw::Cairo().Forms().CreateForm(caption, width, height)),
          target(width, height, QImage::Format_ARGB32_Premultiplied) {}
    void paint() {
        target.fill(Qt::transparent);
        form->window()->render(&target, QPoint(), QRegion(), QWidget::DrawChildren);
    }
};

struct PlanetScene : FormImage {
    cwPlanet* planet = nullptr;

    explicit PlanetScene(double zoom)
        : FormImage(QStringLiteral("bench"), bench::WINDOW_SIDE, bench::WINDOW_SIDE) {
        fw::Cairo().ImageList().AddImage(QStringLiteral("planet"), fProgramPath(PLANET_PICTURE));
        planet = form->Widgets().Add(std::make_unique<cwPlanet>(), QStringLiteral("planet widget"),
                                     0, 0, 1000, 1000);
        planet->setOpacity(1.0);
        planet->setZoom(zoom);
        paint(); // the first paint also takes the input shape
        // A size planned ahead from an earlier scene is made now, not inside
        // another benchmark's timing.
        QCoreApplication::processEvents();
    }
};

struct AboutScene : FormImage {
    cwAbout* about = nullptr;

    AboutScene() : FormImage(QStringLiteral("bench about"), ABOUT_WIDTH, ABOUT_HEIGHT) {
        fw::Cairo().ImageList().AddImage(
            QStringLiteral("about"),
            fProgramPath(QStringLiteral("\\Resources\\images\\about.png")));
        about = form->Widgets().Add(std::make_unique<cwAbout>(), QStringLiteral("about"), 0, 0, 470,
                                    670);
    }
};

// Processor time of every thread: Qt blends large pictures and scales
// smoothly on a pool of threads.
double fProcessCpuUs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

double fWallUs() {
    using namespace std::chrono;
    return duration<double, std::micro>(steady_clock::now().time_since_epoch()).count();
}

// The baseline: one blit of the planet picture at the size zoom 1.2 draws it.
void BM_PlainBlit(benchmark::State& state) {
    const int side = bench::fPictureSide(bench::MAX_ZOOM);
    const QImage picture = QImage(fProgramPath(PLANET_PICTURE))
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                               .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage target(bench::WINDOW_SIDE, bench::WINDOW_SIDE, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        target.fill(Qt::transparent);
        QPainter p(&target);
        p.drawImage(bench::fPictureOrigin(bench::MAX_ZOOM), picture);
        p.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
// Processor time of the whole process (see fProcessCpuUs).
BENCHMARK(BM_PlainBlit)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void BM_PlanetRepaint(benchmark::State& state) {
    PlanetScene scene(bench::MAX_ZOOM);
    const int scalingsBefore = fw::Cairo().ImageList().scalingsDone();
    for (auto _ : state) {
        scene.planet->Widget().Refresh();
        scene.paint();
        benchmark::DoNotOptimize(scene.target.constBits());
    }
    state.counters["scalings"] = fw::Cairo().ImageList().scalingsDone() - scalingsBefore;
}
BENCHMARK(BM_PlanetRepaint)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// Ctrl + wheel one line at a time, down from zoom 1.2 to 1.1 and up again, so
// every step is a new size, as a user turning the wheel makes them.
class WheelSweep {
public:
    explicit WheelSweep(PlanetScene& scene) : m_scene(scene) {
        gblIgnoreMouse = QStringLiteral("0");
        scene.planet->setZoomDirection(QStringLiteral("down"));
    }
    void step() {
        m_scene.planet->W_MouseWheel(CTRL_ONLY, 0, m_lines, 0, 0);
        m_scene.paint();
        if (m_scene.planet->Zoom() >= bench::MAX_ZOOM - 1e-9 || m_scene.planet->Zoom() <= LOW) {
            m_lines = -m_lines;
        }
    }

private:
    static constexpr int CTRL_ONLY = 8;
    static constexpr double LOW = 1.1 + 1e-9;
    PlanetScene& m_scene;
    int m_lines = -1; // towards the user: smaller
};

// A step inside a turn of the wheel: the message loop runs between steps, as
// it does between wheel clicks, and may prepare the next size; that idle work
// is not the step's and is timed apart.
void BM_ZoomStep(benchmark::State& state) {
    PlanetScene scene(bench::MAX_ZOOM);
    WheelSweep sweep(scene);
    const int scalingsBefore = fw::Cairo().ImageList().scalingsDone();
    double idleCpuUs = 0;
    for (auto _ : state) {
        sweep.step();
        benchmark::DoNotOptimize(scene.target.constBits());
        state.PauseTiming();
        const double cpu0 = fProcessCpuUs();
        QCoreApplication::processEvents();
        idleCpuUs += fProcessCpuUs() - cpu0;
        state.ResumeTiming();
    }
    const auto steps = static_cast<double>(state.iterations());
    state.counters["scalings_per_step"] =
        (fw::Cairo().ImageList().scalingsDone() - scalingsBefore) / steps;
    state.counters["idle_cpu_us_per_step"] = idleCpuUs / steps;
}
BENCHMARK(BM_ZoomStep)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// The same steps with no idle time between them: every step scales.
void BM_ZoomStepCold(benchmark::State& state) {
    PlanetScene scene(bench::MAX_ZOOM);
    WheelSweep sweep(scene);
    const int scalingsBefore = fw::Cairo().ImageList().scalingsDone();
    for (auto _ : state) {
        sweep.step();
        benchmark::DoNotOptimize(scene.target.constBits());
    }
    state.counters["scalings_per_step"] =
        (fw::Cairo().ImageList().scalingsDone() - scalingsBefore) /
        static_cast<double>(state.iterations());
    QCoreApplication::processEvents(); // nothing planned here is left for the next benchmark
}
BENCHMARK(BM_ZoomStepCold)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// The first step of a turn of the wheel after the sizes have rested: only the
// copy on screen is kept then, so the step shows a stand-in scaled from it
// while the picture's file is read again on a thread. Each step is timed on
// the wall clock as well: a step must be on the screen within a frame. The
// paint that replaces the stand-in once the file is read is not the step's
// and is left out.
void BM_ZoomStepAfterRest(benchmark::State& state) {
    constexpr int READ_AGAIN_MS = 2000;
    PlanetScene scene(bench::MAX_ZOOM);
    WheelSweep sweep(scene);
    fw::cImageList& images = fw::Cairo().ImageList();
    const int decodesBefore = images.decodesDone();
    double worstWallUs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        images.settleSizes();
        state.ResumeTiming();
        const int decodes = images.decodesDone();
        const double wall0 = fWallUs();
        sweep.step();
        worstWallUs = std::max(worstWallUs, fWallUs() - wall0);
        benchmark::DoNotOptimize(scene.target.constBits());
        state.PauseTiming();
        QDeadlineTimer deadline(READ_AGAIN_MS);
        while (images.decodesDone() > decodes && !images.holdsFullSize(QStringLiteral("planet")) &&
               !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        scene.paint();
        state.ResumeTiming();
    }
    state.counters["decodes_per_step"] =
        (images.decodesDone() - decodesBefore) / static_cast<double>(state.iterations());
    state.counters["worst_step_wall_us"] = worstWallUs;
    images.settleSizes();
}
BENCHMARK(BM_ZoomStepAfterRest)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// The fade-in's frames as ticks and paints, back to back: what each paint
// costs, its worst, and all 20 together.
void BM_FadeInFrames(benchmark::State& state) {
    AboutScene scene;
    double worstCpuUs = 0;
    double worstWallUs = 0;
    double cpuUs = 0;
    long frames = 0;
    for (auto _ : state) {
        scene.about->setOpacity(0.0);
        for (int tick = 0; tick < FADE_TICKS; ++tick) {
            scene.about->tmrFadeIn_Timer();
            const double cpu0 = fProcessCpuUs();
            const double wall0 = fWallUs();
            scene.paint();
            const double cpu = fProcessCpuUs() - cpu0;
            worstWallUs = std::max(worstWallUs, fWallUs() - wall0);
            worstCpuUs = std::max(worstCpuUs, cpu);
            cpuUs += cpu;
            ++frames;
        }
        benchmark::DoNotOptimize(scene.target.constBits());
    }
    state.counters["frame_cpu_us"] = cpuUs / static_cast<double>(std::max(frames, 1L));
    state.counters["worst_frame_cpu_us"] = worstCpuUs;
    state.counters["worst_frame_wall_us"] = worstWallUs;
}
BENCHMARK(BM_FadeInFrames)->Unit(benchmark::kMicrosecond);

// The real fade-in: the panel shown and asked to fade, its 20 ms timer ticking
// through the message loop and the form painting on the way, until the last
// tick stops the timer. Timed on the wall clock against the nominal 0.4 s.
void BM_FadeInWall(benchmark::State& state) {
    AboutScene scene;
    cwAbout& about = *scene.about;
    QEventLoop loop;
    about.fadeInTimer().Timer = [&] {
        about.tmrFadeIn_Timer();
        if (!about.fadeInTimer().Enabled()) {
            loop.quit();
        }
    };
    int paints = 0;
    for (auto _ : state) {
        about.setOpacity(0.0);
        scene.form->Show();
        const int paintsBefore = scene.form->paintCount();
        about.setShow(true);
        loop.exec();
        paints += scene.form->paintCount() - paintsBefore;
        state.PauseTiming();
        scene.form->Hide();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["nominal_ms"] = NOMINAL_FADE_MS;
    state.counters["paints_per_fade"] =
        static_cast<double>(paints) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FadeInWall)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    std::vector<char*> args = bench::fRepeatedArguments(argc, argv);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    bench::VerdictReporter reporter(
        {{"zoom step / blit", "BM_ZoomStep", "BM_PlainBlit", 1.5},
         {"zoom step, nothing ready / blit", "BM_ZoomStepCold", "BM_PlainBlit", 1.5},
         {"repaint / blit", "BM_PlanetRepaint", "BM_PlainBlit", 1.5}},
        {{"fade-in wall time (ms)", "BM_FadeInWall", nullptr, false, 450},
         {"zoom step, wall (us)", "BM_ZoomStep", nullptr, false, 16700},
         {"zoom step after a rest, wall (us)", "BM_ZoomStepAfterRest", nullptr, false, 16700},
         {"worst step after a rest, wall (us)", "BM_ZoomStepAfterRest", "worst_step_wall_us", true,
          16700},
         {"worst fade frame paint (us)", "BM_FadeInFrames", "worst_frame_cpu_us", true, 10000}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
