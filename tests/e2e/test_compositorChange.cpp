// A compositing manager that starts and stops under a running planet: without
// one the window is cut to the planet, so no black square covers the desktop;
// with one the cut is lifted and the window blends by its alpha channel.
#include "clickProbe.h"
#include "hiddenPlanet.h"
#include "sessionTest.h"

#include <QRegularExpression>

using namespace e2e;

namespace {
constexpr int kWindowSide = 1200;
const QPoint BESIDE_PLANET(600, 600);
const QRgb BELOW_COLOUR = qRgb(0, 0, 255);

// The width of the window's bounding shape as the server reports it: the
// whole window when it has none, -1 when the server could not say.
int fBoundingWidth(const XSession& session, const QString& window) {
    const QString out = session
                            .run(QStringLiteral("xwininfo"),
                                 {QStringLiteral("-shape"), QStringLiteral("-id"), window})
                            .out;
    if (out.contains(QStringLiteral("No window shape defined"))) {
        return kWindowSide;
    }
    const auto match =
        QRegularExpression(QStringLiteral("Window shape extents:\\s+(\\d+)x")).match(out);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Inside the planet's window but beside the planet, the window below shows
// through: no black square covers it.
bool fBelowShowsBeside(const XSession& session, const QString& shotPath) {
    const QImage shot = session.screenshot(shotPath);
    return !shot.isNull() && (shot.pixel(BESIDE_PLANET) & 0xffffff) == (BELOW_COLOUR & 0xffffff);
}

bool fCompositorRuns(const XSession& session) {
    return session
        .run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")})
        .out.contains(QStringLiteral("\"xcompmgr\""));
}
} // namespace

using CompositorChangeE2e = SessionTest;

TEST_F(CompositorChangeE2e, TheWindowIsCutWhenTheCompositorStopsAndBlendedWhenItStarts) {
    const auto startCompositor = [&] {
        QProcess* compositor = session.start(QStringLiteral("xcompmgr"), {});
        return waitUntil([&] { return fCompositorRuns(session); }, 10000) ? compositor : nullptr;
    };
    ClickProbe below(session, testFile("below.log"),
                     {QStringLiteral("--geometry"), QStringLiteral("1200x1200+0+0"),
                      QStringLiteral("--color"), QStringLiteral("#0000ff")});
    ASSERT_FALSE(below.window().isEmpty());
    QProcess* compositor = startCompositor();
    ASSERT_NE(compositor, nullptr);
    PlanetRun planet(session, cornerPlanetSettings() << QStringLiteral("windowLevel=2"));
    ASSERT_TRUE(planet.started());
    const QString window = planet.window();
    const auto cutToThePlanet = [&] {
        const int width = fBoundingWidth(session, window);
        return width > 0 && width < kWindowSide / 2;
    };
    const auto uncut = [&] { return fBoundingWidth(session, window) == kWindowSide; };
    EXPECT_TRUE(waitUntil(uncut, 10000)) << fBoundingWidth(session, window);
    EXPECT_TRUE(
        waitUntil([&] { return fBelowShowsBeside(session, testFile("start.png")); }, 10000));

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        compositor->terminate();
        ASSERT_TRUE(compositor->waitForFinished(5000));
        EXPECT_TRUE(waitUntil(cutToThePlanet, 10000)) << fBoundingWidth(session, window);
        EXPECT_TRUE(waitUntil(
            [&] { return fBelowShowsBeside(session, testFile("uncomposited.png")); }, 10000));

        compositor = startCompositor();
        ASSERT_NE(compositor, nullptr);
        EXPECT_TRUE(waitUntil(uncut, 10000)) << fBoundingWidth(session, window);
        EXPECT_TRUE(waitUntil(
            [&] { return fBelowShowsBeside(session, testFile("composited.png")); }, 10000));
    }
    EXPECT_EQ(planet.process()->state(), QProcess::Running);
}
