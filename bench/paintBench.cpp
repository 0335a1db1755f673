// What the planet costs on screen, against a plain blit of the same size:
// - a repaint at an unchanged zoom (should be one blit of the cached picture);
// - one Ctrl + wheel step at zoom 1.2 (one scaling, then the blit).
// Run: build/<preset>/stage/planet_paint_bench (offscreen, no display needed).
#include "framework/cForm.h"
#include "framework/framework.h"
#include "settings/globals.h"
#include "util/fileHelpers.h"
#include "widgets/cwPlanet.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr int FORM_SIZE = 1200;

struct Scene {
    std::unique_ptr<fw::cForm> form;
    cwPlanet* planet = nullptr;
    QImage target{FORM_SIZE, FORM_SIZE, QImage::Format_ARGB32_Premultiplied};

    explicit Scene(double zoom) {
        fw::Cairo().ImageList().AddImage(QStringLiteral("planet"),
                                         fProgramPath(QStringLiteral("\\Resources\\images\\ovra.png")));
        form = fw::Cairo().Forms().CreateForm(QStringLiteral("bench"), FORM_SIZE, FORM_SIZE);
        planet = form->Widgets().Add(std::make_unique<cwPlanet>(), QStringLiteral("planet widget"),
                                     0, 0, 1000, 1000);
        planet->setOpacity(1.0);
        planet->setZoom(zoom);
        paint(); // the first paint also takes the input shape
    }
    void paint() {
        target.fill(Qt::transparent);
        form->window()->render(&target, QPoint(), QRegion(), QWidget::DrawChildren);
    }
};

// The baseline: one blit of a picture the size of the planet at zoom 1.2.
void BM_PlainBlit(benchmark::State& state) {
    const int side = qRound(570 * 1.2);
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(40, 90, 160, 200));
    QImage target(FORM_SIZE, FORM_SIZE, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        target.fill(Qt::transparent);
        QPainter p(&target);
        p.drawImage(QPoint(18, 32), picture);
        p.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_PlainBlit)->Unit(benchmark::kMicrosecond);

void BM_PlanetRepaint(benchmark::State& state) {
    Scene scene(1.2);
    for (auto _ : state) {
        scene.planet->Widget().Refresh();
        scene.paint();
        benchmark::DoNotOptimize(scene.target.constBits());
    }
    state.counters["scalings"] = fw::Cairo().ImageList().scalingsDone();
}
BENCHMARK(BM_PlanetRepaint)->Unit(benchmark::kMicrosecond);

void BM_ZoomStep(benchmark::State& state) {
    Scene scene(1.2);
    gblIgnoreMouse = QStringLiteral("0");
    scene.planet->setZoomDirection(QStringLiteral("down"));
    bool grow = false;
    for (auto _ : state) {
        // One wheel line down and one up, alternately: every step is a new size.
        scene.planet->W_MouseWheel(8, 0, grow ? 1 : -1, 0, 0);
        grow = !grow;
        scene.paint();
        benchmark::DoNotOptimize(scene.target.constBits());
    }
}
BENCHMARK(BM_ZoomStep)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
