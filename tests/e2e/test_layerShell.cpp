// The widget as a native Wayland layer-shell surface on headless sway (and
// labwc and kwin), driven by a virtual pointer and keyboard and checked by
// screenshots, the settings file and the program's life: its place, its layer
// against an ordinary window, clicks on its transparent parts, a drag and
// Ctrl + wheel, and outputs that go, come, move and change scale under it.
#include "compositorSession.h"
#include "planetRun.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <utility>
#include <vector>

using namespace e2e;

namespace {

constexpr int OUTPUT_WIDTH = 1920;
constexpr int OUTPUT_HEIGHT = 1080;
const QPoint STORED(700, 200);
// A point on the painted planet and one of the window's transparent corner,
// from the window's corner, at gaugeSize 50.
const QPoint ON_THE_PLANET(150, 150);
const QPoint TRANSPARENT_CORNER(6, 6);
// The ordinary window behind or above the planet fills the output, in this colour.
const QColor PROBE_COLOUR(0, 160, 0);
// A second ordinary window, raised over the first.
const QColor RAISED_COLOUR(160, 0, 160);

// The bounding box of the planet must start inside the window, close to its corner.
bool fNearStored(QRect area, QPoint place) {
    const QPoint offset = area.topLeft() - place;
    return offset.x() >= 0 && offset.y() >= 0 && offset.x() < ON_THE_PLANET.x() &&
           offset.y() < ON_THE_PLANET.y();
}

// The bounding box of the pixels that differ between two screenshots
// within a part of them.
QRect fDifference(const QImage& before, const QImage& after, const QRect& within) {
    const QRect searched = within & after.rect();
    QRect area;
    for (int y = searched.top(); y <= searched.bottom(); y += 2) {
        for (int x = searched.left(); x <= searched.right(); x += 2) {
            if (after.pixel(x, y) != before.pixel(x, y)) {
                area |= QRect(x, y, 1, 1);
            }
        }
    }
    return area;
}

// Where the program's image is mapped in the process, and from which file: a
// new address (randomised at every load) is a program loaded anew.
QString fLoadedImage(qint64 pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QStringList fields =
        QString::fromUtf8(maps.readLine()).simplified().split(QLatin1Char(' '));
    return fields.first() + QLatin1Char(' ') + fields.last();
}

// A first start with no settings file: the planet is drawn once (drawnOnce
// says so) and stays drawn, the program keeps running as the process it
// started as (a restart execs in place, which loads the program anew), and
// the settings file is made. With an X display the planet's window and the
// preferences' that a first start opens are mapped once and stay the same.
void expectAFirstStartRunsOnce(QProcess* planet, XSession* x,
                               const std::function<bool()>& drawnOnce, const QString& settings) {
    const qint64 pid = planet->processId();
    const QString image = fLoadedImage(pid);
    ASSERT_TRUE(image.endsWith(QStringLiteral("/planet"))) << image.toStdString();
    ASSERT_TRUE(waitUntil(drawnOnce, 15000)) << "the planet was not drawn once";
    QStringList windows;
    if (x != nullptr) {
        ASSERT_TRUE(waitUntil(
            [&] {
                windows = x->windowsOf(pid);
                return windows.size() == 2;
            },
            10000))
            << windows.join(' ').toStdString();
    }
    EXPECT_TRUE(holdsFor(
        [&] {
            return planet->state() == QProcess::Running && fLoadedImage(pid) == image &&
                   (x == nullptr || x->windowsOf(pid) == windows) && drawnOnce();
        },
        4000))
        << "the program ended, started again or stopped drawing the planet once: "
        << fLoadedImage(pid).toStdString();
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(settings); }, 5000))
        << "no settings file was made";
}

class LayerShell : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (PLANET_LAYER_SHELL_BUILT) {
            sway = std::make_unique<CompositorSession>(Compositor::Sway);
        }
    }
    static void TearDownTestSuite() { sway.reset(); }

    void SetUp() override {
        if (!PLANET_LAYER_SHELL_BUILT) {
            GTEST_SKIP() << "this build has no layer-shell route (LayerShellQt 6 needs Qt 6.8's "
                            "Debian 13 or later)";
        }
        ASSERT_TRUE(sway->isReady()) << sway->error().toStdString();
        ASSERT_TRUE(m_folder.isValid());
    }

    // A failure (or PLANET_E2E_KEEP in the environment) leaves the last
    // screenshot, the planet's errors and its settings for a look.
    void TearDown() override {
        for (const auto& program : m_programs) {
            program->kill();
            program->waitForFinished(5000);
        }
        if (HasFailure() || qEnvironmentVariableIsSet("PLANET_E2E_KEEP")) {
            m_folder.setAutoRemove(false);
            std::cerr << "kept " << m_folder.path().toStdString() << '\n';
        }
    }

    // What a Wayland client run by the test (as root) needs to reach a
    // compositor: sway itself, or the compositor the planet runs on.
    QProcessEnvironment waylandEnvironment(const QString& socket) const {
        QProcessEnvironment env;
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_folder.path());
        return env;
    }
    QProcessEnvironment swayEnvironment() const {
        return waylandEnvironment(sway->waylandSocket());
    }
    QProcessEnvironment clientEnvironment() const {
        return waylandEnvironment(m_clientSocket.isEmpty() ? sway->waylandSocket()
                                                           : m_clientSocket);
    }

    QProcessEnvironment systemWith(const QProcessEnvironment& more) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("DISPLAY"));
        env.insert(more);
        return env;
    }

    // A program of the test on sway alone: no X display, no platform named
    // unless env names one. Ended by its pid when the test ends.
    QProcess* start(const QString& program, const QStringList& args, const QProcessEnvironment& env,
                    const QString& errorFile = {}) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(systemWith(env));
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(errorFile.isEmpty() ? QProcess::nullDevice() : errorFile);
        process->start(program, args);
        EXPECT_TRUE(process->waitForStarted(5000)) << program.toStdString();
        m_programs.push_back(std::move(process));
        return m_programs.back().get();
    }

    // The planet with its own settings file; the level decides the route.
    QProcess* startPlanet(int level, int gaugeSize = 50, const QStringList& more = {},
                          const QProcessEnvironment& extra = {}) {
        QDir(m_folder.path()).mkpath(QStringLiteral("config/planet"));
        QFile file(settingsPath());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("[Software\\planet]\nfirstTimeRun=false\ngaugeSize=%1\n"
                                  "windowLevel=%2\nmaximiseFormX=%3\nmaximiseFormY=%4\n")
                       .arg(gaugeSize)
                       .arg(level)
                       .arg(m_stored.x())
                       .arg(m_stored.y())
                       .toUtf8() +
                   more.join(QLatin1Char('\n')).toUtf8() + "\n");
        file.close();
        QProcessEnvironment env = clientEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_folder.filePath(QStringLiteral("config")));
        env.insert(extra);
        return start(QStringLiteral(PLANET_EXE), {}, env,
                     m_folder.filePath(QStringLiteral("planet.err")));
    }

    // An ordinary Wayland window, which sway tiles over the whole output.
    QProcess* startNormalWindow() {
        QProcessEnvironment env = clientEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        QProcess* probe = start(
            QStringLiteral(PLANET_PROBE_EXE),
            {QStringLiteral("--log"), probeLog(), QStringLiteral("--color"), PROBE_COLOUR.name()},
            env);
        const bool shown =
            waitUntil([&] { return screenshot().pixelColor(100, 500) == PROBE_COLOUR; }, 15000);
        EXPECT_TRUE(shown) << "the ordinary window never filled the output";
        return probe;
    }

    QString settingsPath() const {
        return m_folder.filePath(QStringLiteral("config/planet/settings.ini"));
    }
    QString probeLog() const { return m_folder.filePath(QStringLiteral("probe.log")); }

    QString stored(const QString& key) const {
        QFile file(settingsPath());
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        const QRegularExpression line(QStringLiteral("^%1=(.*)$").arg(key),
                                      QRegularExpression::MultilineOption);
        return line.match(QString::fromUtf8(file.readAll())).captured(1).trimmed();
    }

    // The settings file names that place within a few seconds.
    void expectStoredSoon(QPoint place) const {
        EXPECT_TRUE(waitUntil(
            [&] {
                return stored(QStringLiteral("maximiseFormX")) == QString::number(place.x()) &&
                       stored(QStringLiteral("maximiseFormY")) == QString::number(place.y());
            },
            5000))
            << "stored " << stored(QStringLiteral("maximiseFormX")).toStdString() << ","
            << stored(QStringLiteral("maximiseFormY")).toStdString();
    }

    // Every output, or the one named.
    QImage screenshot(const QString& output = {}) const {
        const QString path = m_folder.filePath(QStringLiteral("shot.png"));
        QFile::remove(path);
        runProgram(QStringLiteral("grim"),
                   output.isEmpty() ? QStringList{path}
                                    : QStringList{QStringLiteral("-o"), output, path},
                   systemWith(swayEnvironment()), 10000);
        return QImage(path);
    }

    // sway takes the pointer and the keyboard away from every surface once
    // the last device of its seat goes, and so closes an open menu or
    // tooltip: a second input program holds a pointer and a keyboard until
    // the test ends, as a real desktop always has them (its pointer in the
    // corner, where its picture is outside the areas searched).
    void keepTheSeatsDevices() {
        const QString ready = m_folder.filePath(QStringLiteral("devices.ready"));
        start(QStringLiteral("python3"),
              {QStringLiteral(PLANET_SOURCE_DIR "/tests/e2e/wayland/virtualInput.py"),
               QString::number(OUTPUT_WIDTH), QString::number(OUTPUT_HEIGHT),
               QStringLiteral("move:%1,%2").arg(OUTPUT_WIDTH - 1).arg(OUTPUT_HEIGHT - 1),
               QStringLiteral("ctrl:0"), QStringLiteral("touch:") + ready,
               QStringLiteral("pause:600000")},
              swayEnvironment());
        ASSERT_TRUE(waitUntil([&] { return QFile::exists(ready); }, 10000))
            << "the lasting input devices were not made";
    }

    // Steps of tests/e2e/wayland/virtualInput.py, each taken before it returns.
    bool input(const QStringList& steps) const {
        const CommandResult done = runProgram(
            QStringLiteral("python3"),
            QStringList{QStringLiteral(PLANET_SOURCE_DIR "/tests/e2e/wayland/virtualInput.py"),
                        QString::number(m_layout.width()), QString::number(m_layout.height())} +
                steps,
            systemWith(swayEnvironment()), 20000);
        EXPECT_EQ(done.exitCode, 0) << done.err.toStdString();
        return done.finished && done.exitCode == 0;
    }

    // A step at a point of the planet's output.
    QString at(const char* verb, QPoint p) const {
        const QPoint onSway = p + m_offset;
        return QStringLiteral("%1:%2,%3").arg(QLatin1String(verb)).arg(onSway.x()).arg(onSway.y());
    }

    // The area of a screenshot that is not the background colour found at a
    // point, once it shows the planet (bounded).
    QRect planetArea(QPoint background, const std::function<bool(QRect)>& wanted) {
        QRect area;
        waitUntil(
            [&] {
                const QImage shot = screenshot();
                area = shot.isNull() ? QRect()
                                     : changedArea(shot, shot.pixelColor(background + m_offset))
                                           .translated(-m_offset);
                return !area.isEmpty() && wanted(area);
            },
            15000);
        return area;
    }

    // The bounding box of what differs from the background within a part of
    // the output, by default all of it less the tiled window's title bar and
    // borders.
    static QRect changedArea(const QImage& shot, const QColor& background,
                             const QRect& within = QRect(10, 40, OUTPUT_WIDTH - 20,
                                                         OUTPUT_HEIGHT - 50)) {
        const QRect searched = within & shot.rect();
        QRect area;
        for (int y = searched.top(); y <= searched.bottom(); y += 2) {
            for (int x = searched.left(); x <= searched.right(); x += 2) {
                if (shot.pixelColor(x, y) != background) {
                    area |= QRect(x, y, 1, 1);
                }
            }
        }
        return area;
    }

    // Whether the planet stays drawn over the area it covered, for a second.
    bool staysDrawnAt(QPoint background, QRect area) {
        return holdsFor(
            [&] {
                const QImage shot = screenshot();
                return changedArea(shot, shot.pixelColor(background)) == area;
            },
            1000);
    }

    // The steps of a drag from the planet at a place by an offset, in twelve
    // moves unless told, the button let go a moment after the last.
    QStringList dragSteps(QPoint by, QPoint from = STORED, int moves = 12) const {
        return {at("move", from + ON_THE_PLANET), QStringLiteral("press:left"),
                at("glide", from + ON_THE_PLANET + by) + QStringLiteral(",%1").arg(moves),
                QStringLiteral("pause:200"), QStringLiteral("release:left")};
    }

    // Hide Widget from the planet's menu, the second entry from the end,
    // reached by keys; the planet then no longer shows over the ordinary window.
    void hideFromTheMenu() {
        const QRect before =
            planetArea(QPoint(100, 1000), [](QRect a) { return fNearStored(a, STORED); });
        ASSERT_TRUE(fNearStored(before, STORED));
        ASSERT_TRUE(input({at("move", STORED + ON_THE_PLANET), QStringLiteral("press:right"),
                           QStringLiteral("release:right"), QStringLiteral("pause:300"),
                           QStringLiteral("key:Up"), QStringLiteral("key:Up"),
                           QStringLiteral("key:Return")}));
        ASSERT_TRUE(waitUntil([&] { return stored(QStringLiteral("widgetHidden")) == "1"; }, 5000))
            << "Hide Widget was not chosen";
        ASSERT_TRUE(waitUntil(
            [&] { return screenshot().pixelColor(STORED + ON_THE_PLANET) == PROBE_COLOUR; }, 5000))
            << "the planet still shows";
    }

    // The entry the Down key reaches in that many steps in the planet's menu
    // opens a panel at least that large in the middle of the output: its
    // extent along a row below the planet and a column beside it. A framed
    // panel has sway's title bar on top, outside the centred content of that
    // height.
    enum class Frame { None, TitleBar };
    void expectPanelInTheMiddleFromTheMenu(int downs, QSize atLeast, Frame frame) {
        startNormalWindow();
        startPlanet(2);
        const QPoint background(100, 1000);
        const QRect before = planetArea(background, [](QRect a) { return fNearStored(a, STORED); });
        ASSERT_TRUE(fNearStored(before, STORED));
        QStringList steps{at("move", STORED + ON_THE_PLANET), QStringLiteral("press:right"),
                          QStringLiteral("release:right"), QStringLiteral("pause:300")};
        for (int i = 0; i < downs; ++i) {
            steps << QStringLiteral("key:Down");
        }
        ASSERT_TRUE(input(steps << QStringLiteral("key:Return")));
        const QPoint centre(OUTPUT_WIDTH / 2, OUTPUT_HEIGHT / 2);
        const int row = before.bottom() + 200;
        const int column = before.right() + 100;
        QRect panel;
        const bool centred = waitUntil(
            [&] {
                const QImage shot = screenshot();
                if (shot.isNull()) {
                    return false;
                }
                panel = QRect();
                // Inside the tiled window's borders and title bar.
                for (int x = 10; x < OUTPUT_WIDTH - 10; ++x) {
                    if (shot.pixelColor(QPoint(x, row) + m_offset) != PROBE_COLOUR) {
                        panel |= QRect(x, centre.y(), 1, 1);
                    }
                }
                for (int y = 40; y < OUTPUT_HEIGHT - 10; ++y) {
                    if (shot.pixelColor(QPoint(column, y) + m_offset) != PROBE_COLOUR) {
                        panel |= QRect(centre.x(), y, 1, 1);
                    }
                }
                const QPoint content(panel.center().x(),
                                     frame == Frame::None ? panel.center().y()
                                                          : panel.bottom() - atLeast.height() / 2);
                return panel.width() >= atLeast.width() && panel.height() >= atLeast.height() &&
                       panel.width() < OUTPUT_WIDTH / 2 &&
                       (content - centre).manhattanLength() <= 8;
            },
            10000);
        EXPECT_TRUE(centred) << "panel at " << panel.x() << "," << panel.y() << " " << panel.width()
                             << "x" << panel.height();
    }

    static std::unique_ptr<CompositorSession> sway;
    // A drag of the planet by the pointer: stored where it was dropped, and
    // drawn there.
    void dragAndCheck(int level = 2) {
        startPlanet(level);
        const QRect before =
            planetArea(QPoint(100, 1000), [](QRect a) { return fNearStored(a, STORED); });
        ASSERT_TRUE(fNearStored(before, STORED));
        const QPoint by(240, 120);
        ASSERT_TRUE(input(dragSteps(by)));
        expectStoredSoon(STORED + by);
        const QRect after = planetArea(
            QPoint(100, 1000), [&](QRect a) { return a.topLeft() == before.topLeft() + by; });
        EXPECT_EQ(after.topLeft(), before.topLeft() + by)
            << "the planet is not where it was dropped";
    }

    // A first start with no settings file at all (the normal level, its
    // default), on the X display given or none: the planet is drawn once near
    // the output's top-left corner, above the preferences window a first
    // start opens in the middle.
    void expectAFirstStartShowsThePlanetOnceAndKeepsRunning(XSession* x) {
        const QImage empty = screenshot();
        ASSERT_FALSE(empty.isNull());
        QProcessEnvironment env = clientEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_folder.filePath(QStringLiteral("config")));
        if (x != nullptr) {
            env.insert(QStringLiteral("DISPLAY"), x->display());
        }
        QProcess* planet = start(QStringLiteral(PLANET_EXE), {}, env,
                                 m_folder.filePath(QStringLiteral("planet.err")));
        const QRect aboveThePreferences(0, m_offset.y(), empty.width(), OUTPUT_HEIGHT / 4);
        QRect area;
        const auto fDrawnOnce = [&] {
            const QImage shot = screenshot();
            area = shot.size() == empty.size() ? fDifference(empty, shot, aboveThePreferences)
                                               : QRect();
            return !area.isEmpty() && area.width() < 2 * ON_THE_PLANET.x() + 40 &&
                   area.height() < 2 * ON_THE_PLANET.y() + 40;
        };
        expectAFirstStartRunsOnce(planet, x, fDrawnOnce, settingsPath());
    }

    // Where the planet's output lies on sway's, and the socket the planet
    // connects to, when it runs on a compositor nested in sway.
    QPoint m_offset;
    // The place startPlanet stores, in the desktop's coordinates.
    QPoint m_stored = STORED;
    QString m_clientSocket;
    // The extent of every output together, which the virtual pointer spans.
    QSize m_layout{OUTPUT_WIDTH, OUTPUT_HEIGHT};
    QTemporaryDir m_folder;
    std::vector<std::unique_ptr<QProcess>> m_programs;
};

std::unique_ptr<CompositorSession> LayerShell::sway;

TEST_F(LayerShell, AboveAnOrdinaryWindowAtTheStoredPlaceAndTransparentPartsLetClicksThrough) {
    startNormalWindow();
    startPlanet(2);
    const QRect area = planetArea(QPoint(100, 500), [](QRect a) { return fNearStored(a, STORED); });
    EXPECT_TRUE(fNearStored(area, STORED)) << "planet drawn at " << area.x() << "," << area.y()
                                           << " for a stored " << STORED.x() << "," << STORED.y();
    const QImage shot = screenshot();
    EXPECT_NE(shot.pixelColor(STORED + ON_THE_PLANET), PROBE_COLOUR) << "not above the window";
    EXPECT_EQ(shot.pixelColor(STORED + TRANSPARENT_CORNER), PROBE_COLOUR)
        << "the transparent corner is not see-through";

    // A click on the painted planet stays with it; one on its transparent
    // corner reaches the window below.
    ASSERT_TRUE(input({at("move", STORED + ON_THE_PLANET), QStringLiteral("press:left"),
                       QStringLiteral("release:left"), at("move", STORED + TRANSPARENT_CORNER),
                       QStringLiteral("press:left"), QStringLiteral("release:left")}));
    const QStringList presses = waitForLines(probeLog(), 1, 5000);
    EXPECT_EQ(presses.size(), 1) << presses.join(QLatin1Char('|')).toStdString();
}

// Locked, or ignoring the mouse, the planet stays where it is under a drag and
// keeps the press (nothing reaches the window below); ignoring the mouse, the
// release stores the place it kept (the program writes it with a blank).
TEST_F(LayerShell, LockedOrIgnoringTheMouseThePlanetStaysUnderADrag) {
    const struct {
        const char* setting;
        const char* storedLine;
    } cases[] = {{"preventDragging=1", "maximiseFormX=700\n"},
                 {"ignoreMouse=1", "maximiseFormX= 700\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        QFile::remove(probeLog());
        QProcess* window = startNormalWindow();
        QProcess* planet = startPlanet(2, 50, {QLatin1String(c.setting)});
        const QPoint background(100, 1000);
        const QRect before = planetArea(background, [](QRect a) { return fNearStored(a, STORED); });
        ASSERT_TRUE(fNearStored(before, STORED));
        ASSERT_TRUE(input(dragSteps(QPoint(240, 120))));
        EXPECT_TRUE(staysDrawnAt(background, before)) << "the planet moved";
        const auto fSettings = [&] {
            QFile file(settingsPath());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        EXPECT_TRUE(waitUntil([&] { return fSettings().contains(c.storedLine); }, 3000))
            << fSettings().toStdString();
        EXPECT_TRUE(waitForLines(probeLog(), 1, 500).isEmpty()) << "the press went through";
        for (QProcess* program : {planet, window}) {
            program->kill();
            program->waitForFinished(5000);
        }
    }
}

TEST_F(LayerShell, BelowAnOrdinaryWindowAndShownWhenItCloses) {
    QProcess* window = startNormalWindow();
    startPlanet(0);
    // The planet is there, under the window: it shows as soon as the window goes.
    EXPECT_TRUE(holdsFor(
        [&] { return screenshot().pixelColor(STORED + ON_THE_PLANET) == PROBE_COLOUR; }, 3000))
        << "the planet shows above an ordinary window at level below";
    window->kill();
    window->waitForFinished(5000);
    const QRect area =
        planetArea(QPoint(100, 1000), [](QRect a) { return fNearStored(a, STORED); });
    EXPECT_TRUE(fNearStored(area, STORED)) << "planet drawn at " << area.x() << "," << area.y();
}

TEST_F(LayerShell, DragMovesThePlanetAndStoresTheDrop) {
    dragAndCheck();
}

// The first start on a desktop that offers layer shell, at the normal level,
// which is an Xwayland window's: sway here, labwc and kwin with their fixtures.
TEST_F(LayerShell, AFirstStartWithNoSettingsFileShowsThePlanetOnceAndKeepsRunning) {
    expectAFirstStartShowsThePlanetOnceAndKeepsRunning(&sway->x());
}

TEST_F(LayerShell, CtrlWheelAfterAClickResizesThePlanetAndAPlainWheelDoesNot) {
    startPlanet(2);
    const QPoint background(100, 1000);
    const QRect before = planetArea(background, [](QRect a) { return fNearStored(a, STORED); });
    ASSERT_TRUE(fNearStored(before, STORED));
    // The click gives the planet the keyboard, which brings it the modifiers.
    ASSERT_TRUE(input({at("move", STORED + ON_THE_PLANET), QStringLiteral("press:left"),
                       QStringLiteral("release:left"), QStringLiteral("wheel:-3")}));
    EXPECT_TRUE(staysDrawnAt(background, before)) << "a wheel without Ctrl resized the planet";
    ASSERT_TRUE(
        input({QStringLiteral("ctrl:1"), QStringLiteral("wheel:-3"), QStringLiteral("ctrl:0")}));
    const QRect after =
        planetArea(background, [&](QRect a) { return std::abs(a.width() - before.width()) > 40; });
    EXPECT_GT(std::abs(after.width() - before.width()), 40)
        << "the planet stayed " << before.width() << " wide (now " << after.width() << ")";
}

TEST_F(LayerShell, RightClickOpensTheMenuAtThePointer) {
    startPlanet(2);
    const QPoint background(100, 1000);
    const QRect before = planetArea(background, [](QRect a) { return fNearStored(a, STORED); });
    ASSERT_TRUE(fNearStored(before, STORED));
    const QPoint click = STORED + ON_THE_PLANET;
    ASSERT_TRUE(
        input({at("move", click), QStringLiteral("press:right"), QStringLiteral("release:right")}));
    // The menu hangs from the pointer, out beyond the planet's right edge.
    const QPoint beside(before.right() + 20, click.y() + 20);
    const QRect shown = planetArea(background, [&](QRect a) { return a.contains(beside); });
    EXPECT_TRUE(shown.contains(beside)) << "no menu beside the planet";
    const QImage shot = screenshot();
    EXPECT_NE(shot.pixelColor(beside), shot.pixelColor(background));
    EXPECT_EQ(shot.pixelColor(click.x() - 40, before.bottom() + 40), shot.pixelColor(background))
        << "something drawn where the menu should not be";
}

// Once clicked, the planet keeps the keyboard after the pointer leaves it:
// the Menu key opens its menu from the middle of the planet, out beyond its
// right edge.
TEST_F(LayerShell, AfterAClickTheMenuKeyOpensTheMenuFromThePlanetsMiddle) {
    ASSERT_NO_FATAL_FAILURE(keepTheSeatsDevices());
    startPlanet(2);
    const QPoint background(100, 1000);
    const QRect before = planetArea(background, [](QRect a) { return fNearStored(a, STORED); });
    ASSERT_TRUE(fNearStored(before, STORED));
    ASSERT_TRUE(input({at("move", STORED + ON_THE_PLANET), QStringLiteral("press:left"),
                       QStringLiteral("release:left"), QStringLiteral("pause:300"),
                       at("move", QPoint(OUTPUT_WIDTH - 1, OUTPUT_HEIGHT - 1)),
                       QStringLiteral("key:Menu")}));
    const QPoint beside(before.right() + 20, before.center().y() + 20);
    const QRect shown = planetArea(background, [&](QRect a) { return a.contains(beside); });
    EXPECT_TRUE(shown.contains(beside)) << "no menu beside the planet";
    EXPECT_EQ(shown.top(), before.top())
        << "the menu reaches above the planet: " << shown.y() << " against " << before.y();
}

// The normal level is an X11 window's: a reload that finds it in the settings
// file starts the program again in place (the same process) through
// Xwayland, the stored place kept.
TEST_F(LayerShell, ReloadedAtTheNormalLevelThePlanetStartsAgainAsAnXwaylandWindow) {
    QProcessEnvironment x11;
    x11.insert(QStringLiteral("DISPLAY"), sway->x().display());
    QProcess* planet = startPlanet(2, 50, {}, x11);
    const QRect before =
        planetArea(QPoint(100, 1000), [](QRect a) { return fNearStored(a, STORED); });
    ASSERT_TRUE(fNearStored(before, STORED));
    const qint64 pid = planet->processId();
    ASSERT_TRUE(sway->x().windowsOf(pid).isEmpty()) << "an X11 window before the reload";
    QFile file(settingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    text.replace("windowLevel=2", "windowLevel=1");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(text), text.size());
    file.close();
    ASSERT_TRUE(input({at("move", STORED + ON_THE_PLANET), QStringLiteral("press:left"),
                       QStringLiteral("release:left"), QStringLiteral("pause:300"),
                       QStringLiteral("key:F5")}));
    EXPECT_FALSE(sway->x().waitForWindow(pid, 15000).isEmpty())
        << "no X11 window of the planet after the reload";
    EXPECT_EQ(planet->state(), QProcess::Running);
    EXPECT_EQ(stored(QStringLiteral("maximiseFormX")), QString::number(STORED.x()));
    EXPECT_EQ(stored(QStringLiteral("maximiseFormY")), QString::number(STORED.y()));
}

// Hide Widget (the menu's second entry from the end, reached by keys) leaves
// nothing painted: the planet's place must then let clicks through to the
// window below, as its transparent parts do.
TEST_F(LayerShell, HiddenFromTheMenuThePlanetLetsClicksThroughWhereItWas) {
    startNormalWindow();
    startPlanet(2, 50, {QStringLiteral("hidingTime=5")}); // minutes, not at once
    ASSERT_NO_FATAL_FAILURE(hideFromTheMenu());
    ASSERT_TRUE(input({at("move", STORED + ON_THE_PLANET), QStringLiteral("press:left"),
                       QStringLiteral("release:left")}));
    EXPECT_EQ(waitForLines(probeLog(), 1, 5000).size(), 1) << "the click stayed with the planet";
}

// A second start with "unhide" on the same desktop brings the hidden planet
// back where it was, drawn and taking clicks again, long before its minutes.
TEST_F(LayerShell, HiddenThePlanetComesBackForASecondStartWithUnhide) {
    startNormalWindow();
    startPlanet(2, 50, {QStringLiteral("hidingTime=5")});
    ASSERT_NO_FATAL_FAILURE(hideFromTheMenu());
    QProcessEnvironment env = clientEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_folder.filePath(QStringLiteral("config")));
    QProcess* second = start(QStringLiteral(PLANET_EXE), {QStringLiteral("unhide")}, env);
    ASSERT_TRUE(second->waitForFinished(15000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    const QRect after =
        planetArea(QPoint(100, 1000), [](QRect a) { return fNearStored(a, STORED); });
    EXPECT_TRUE(fNearStored(after, STORED)) << "the planet did not come back where it was";
    EXPECT_TRUE(waitUntil([&] { return stored(QStringLiteral("unhide")).isEmpty(); }, 5000))
        << "the request stayed in the settings file";
    ASSERT_TRUE(input({at("move", STORED + ON_THE_PLANET), QStringLiteral("press:left"),
                       QStringLiteral("release:left"), QStringLiteral("pause:300")}));
    EXPECT_TRUE(waitForLines(probeLog(), 1, 1000).empty()) << "the click went through the planet";
}

// Resting the pointer on the planet shows its tooltip, a pop-up of the
// planet's surface: drawn below the planet when the pointer rests near its
// bottom edge.
TEST_F(LayerShell, ThePlanetsTooltipShowsWhereThePointerRests) {
    ASSERT_NO_FATAL_FAILURE(keepTheSeatsDevices());
    startNormalWindow();
    startPlanet(2);
    const QPoint background(100, 1000);
    const QRect before = planetArea(background, [](QRect a) { return fNearStored(a, STORED); });
    ASSERT_TRUE(fNearStored(before, STORED));
    const QPoint rest(before.center().x(), before.bottom() - 20);
    // Below the planet, around where the pointer rests: wider there than the
    // pointer's own picture, which the screenshot shows too.
    const QRect below(rest.x() - 150, before.bottom() + 4, 300, 60);
    const auto tooltipShows = [&] {
        const QImage shot = screenshot();
        return !shot.isNull() && changedArea(shot, PROBE_COLOUR, below).width() > 60;
    };
    ASSERT_FALSE(tooltipShows()) << "something is drawn below the planet before any hover";
    ASSERT_TRUE(
        input({at("move", rest), QStringLiteral("pause:50"), at("move", rest + QPoint(3, 3))}));
    EXPECT_TRUE(waitUntil(tooltipShows, 15000)) << "no tooltip below the planet";
}

// About (the menu's first entry) fades in as a panel in the middle of the
// planet's output, not tiled over it: an ordinary window on this route. (With
// one output sway would centre a floating window itself, so this does not
// tell the program's centring from sway's.)
TEST_F(LayerShell, AboutOpensAsAPanelInTheMiddleOfTheOutput) {
    expectPanelInTheMiddleFromTheMenu(1, QSize(100, 100), Frame::None);
}

// The one-page help picture, the fourth entry the keys reach (the spacer
// before it is passed over), opens the same way at its fixed size, in a frame
// the user can move it by.
TEST_F(LayerShell, OnePageHelpOpensAsAPanelInTheMiddleOfTheOutput) {
    expectPanelInTheMiddleFromTheMenu(4, QSize(681, 520), Frame::TitleBar);
}

// Two outputs side by side: a place stored on the right-hand one puts the
// surface on that output at that place, and the program leaves the stored
// place as it is.
class LayerShellOnTwoOutputs : public LayerShell {
protected:
    static void SetUpTestSuite() {
        if (PLANET_LAYER_SHELL_BUILT) {
            sway = std::make_unique<CompositorSession>(Compositor::Sway, 2);
        }
    }
};

TEST_F(LayerShellOnTwoOutputs, APlaceOnTheSecondOutputIsWhereThePlanetShows) {
    m_stored = QPoint(OUTPUT_WIDTH + 580, 300);
    startPlanet(2);
    const QRect secondOutput(OUTPUT_WIDTH + 10, 10, OUTPUT_WIDTH - 20, OUTPUT_HEIGHT - 20);
    const QPoint background(OUTPUT_WIDTH + 100, 1000);
    QRect area;
    const bool shown = waitUntil(
        [&] {
            const QImage shot = screenshot();
            area = shot.width() < 2 * OUTPUT_WIDTH
                       ? QRect()
                       : changedArea(shot, shot.pixelColor(background), secondOutput);
            return fNearStored(area, m_stored);
        },
        15000);
    EXPECT_TRUE(shown) << "the planet is at " << area.x() << "," << area.y();
    EXPECT_EQ(stored(QStringLiteral("maximiseFormX")), QString::number(m_stored.x()));
    EXPECT_EQ(stored(QStringLiteral("maximiseFormY")), QString::number(m_stored.y()));
}

// Outputs that go and come under the planet, on a sway of two outputs side by
// side made for each test (the tests change its outputs).
class LayerShellOutputsComeAndGo : public LayerShell {
protected:
    static void SetUpTestSuite() {}
    void SetUp() override {
        if (PLANET_LAYER_SHELL_BUILT) {
            sway = std::make_unique<CompositorSession>(Compositor::Sway, 2);
        }
        m_layout = QSize(2 * OUTPUT_WIDTH, OUTPUT_HEIGHT);
        LayerShell::SetUp();
    }
    void TearDown() override {
        LayerShell::TearDown();
        sway.reset();
    }

    void swaymsg(const QStringList& args) {
        const CommandResult done = sway->swaymsg(args);
        ASSERT_EQ(done.exitCode, 0) << args.join(QLatin1Char(' ')).toStdString() << ": "
                                    << done.out.toStdString() << done.err.toStdString();
    }

    // The planet drawn once, near a place of the desktop, and nothing else
    // drawn on any output (the background taken at an output's bottom-left
    // corner, away from the planet); or on the one named, at the origin
    // (sway cannot take a picture of every output while one is disabled).
    bool shownOnceAt(QPoint place, const QString& output = {}) {
        QRect area;
        const bool shown = waitUntil(
            [&] {
                const QImage shot = screenshot(output);
                area = shot.isNull() ? QRect()
                                     : changedArea(shot, shot.pixelColor(OUTPUT_WIDTH / 2, 5),
                                                   m_searched.isEmpty() ? shot.rect() : m_searched);
                return fNearStored(area, place) && area.width() < 2 * ON_THE_PLANET.x() + 40 &&
                       area.height() < 2 * ON_THE_PLANET.y() + 40;
            },
            15000);
        if (!shown) {
            ADD_FAILURE() << "for " << place.x() << "," << place.y() << " drawn at " << area.x()
                          << "," << area.y() << " " << area.width() << "x" << area.height();
        }
        return shown;
    }

    // A headless output enabled or powered on again makes no frame until
    // something on it changes (a monitor's refresh would), and a screenshot
    // waits for one: the pointer moved onto it, near the bottom of the output
    // whose corner is given, away from any planet, gives it one.
    bool drawAgain(QPoint outputCorner) {
        const QPoint to = outputCorner + QPoint(OUTPUT_WIDTH / 2, OUTPUT_HEIGHT - 20);
        return input({QStringLiteral("move:%1,%2").arg(to.x()).arg(to.y())});
    }

    void expectAliveWithTheStoredPlace(QProcess* planet) {
        EXPECT_TRUE(holdsFor([&] { return planet->state() == QProcess::Running; }, 1500))
            << "the program ended";
        EXPECT_EQ(stored(QStringLiteral("maximiseFormX")), QString::number(m_stored.x()));
        EXPECT_EQ(stored(QStringLiteral("maximiseFormY")), QString::number(m_stored.y()));
    }

    // Where shownOnceAt looks; empty: every output.
    QRect m_searched;

    // What the planet said: never a surface made on Qt's placeholder screen.
    QString errors() const {
        QFile file(m_folder.filePath(QStringLiteral("planet.err")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

// Unplugged with the planet on it, the second output leaves the planet on
// the first, where the screen rule puts its place (150 in from the right
// edge); with every output gone the program waits, and the one output that
// comes shows it once. The stored place stays in the file throughout.
TEST_F(LayerShellOutputsComeAndGo, UnpluggedThePlanetShowsOnARemainingOutputAndOnceOnANewOne) {
    m_stored = QPoint(OUTPUT_WIDTH + 580, 300);
    QProcess* planet = startPlanet(2);
    ASSERT_TRUE(shownOnceAt(m_stored));
    ASSERT_NO_FATAL_FAILURE(swaymsg(
        {QStringLiteral("output"), QStringLiteral("HEADLESS-2"), QStringLiteral("unplug")}));
    const QPoint ruled(OUTPUT_WIDTH - 150, m_stored.y());
    EXPECT_TRUE(shownOnceAt(ruled));
    expectAliveWithTheStoredPlace(planet);

    ASSERT_NO_FATAL_FAILURE(swaymsg(
        {QStringLiteral("output"), QStringLiteral("HEADLESS-1"), QStringLiteral("unplug")}));
    expectAliveWithTheStoredPlace(planet);
    ASSERT_NO_FATAL_FAILURE(swaymsg({QStringLiteral("create_output")}));
    EXPECT_TRUE(shownOnceAt(ruled));
    expectAliveWithTheStoredPlace(planet);
    EXPECT_FALSE(errors().contains(QStringLiteral("layer shell for placeholder")))
        << errors().toStdString();
}

// Disabled with the planet on it, the second output leaves the planet on the
// first by the screen rule; enabled again, it shows the planet nowhere else.
// The first output powered off and on (a monitor's power save) keeps its
// surface: shown once, where it was. The program lives throughout and the
// stored place stays in the file.
TEST_F(LayerShellOutputsComeAndGo, DisabledAndEnabledOrPoweredOffAndOnThePlanetShowsOnce) {
    m_stored = QPoint(OUTPUT_WIDTH + 580, 300);
    QProcess* planet = startPlanet(2);
    ASSERT_TRUE(shownOnceAt(m_stored));
    const QString first = QStringLiteral("HEADLESS-1");
    const QString second = QStringLiteral("HEADLESS-2");
    const QPoint ruled(OUTPUT_WIDTH - 150, m_stored.y());

    ASSERT_NO_FATAL_FAILURE(swaymsg({QStringLiteral("output"), second, QStringLiteral("disable")}));
    EXPECT_TRUE(shownOnceAt(ruled, first));
    expectAliveWithTheStoredPlace(planet);
    ASSERT_NO_FATAL_FAILURE(swaymsg({QStringLiteral("output"), second, QStringLiteral("enable")}));
    ASSERT_TRUE(drawAgain(QPoint(OUTPUT_WIDTH, 0)));
    EXPECT_TRUE(shownOnceAt(ruled));
    expectAliveWithTheStoredPlace(planet);

    for (const QString& power : {QStringLiteral("off"), QStringLiteral("on")}) {
        ASSERT_NO_FATAL_FAILURE(
            swaymsg({QStringLiteral("output"), first, QStringLiteral("power"), power}));
    }
    ASSERT_TRUE(drawAgain(QPoint(0, 0)));
    EXPECT_TRUE(shownOnceAt(ruled));
    expectAliveWithTheStoredPlace(planet);
}

// A drag from the first output that ends over the second shows the planet
// there, at the drop, and stores the drop. (sway draws a surface whose margins
// reach past its output on the output beside it: the surface really lives on
// the second output when it stays there once the first is unplugged.)
TEST_F(LayerShellOutputsComeAndGo, ADragOntoTheSecondOutputShowsThePlanetThereAndStoresIt) {
    m_stored = QPoint(1500, 300);
    startPlanet(2);
    ASSERT_TRUE(shownOnceAt(m_stored));
    const QPoint by(700, 0);
    ASSERT_TRUE(input(dragSteps(by, m_stored, 20)));
    expectStoredSoon(m_stored + by);
    EXPECT_TRUE(shownOnceAt(m_stored + by));
    ASSERT_NO_FATAL_FAILURE(swaymsg(
        {QStringLiteral("output"), QStringLiteral("HEADLESS-1"), QStringLiteral("unplug")}));
    EXPECT_TRUE(shownOnceAt(m_stored + by - QPoint(OUTPUT_WIDTH, 0), QStringLiteral("HEADLESS-2")));
}

// An output moved: the compositor keeps the surface at its margins from the
// output's corner, so the planet moves with it; the program takes its place
// from there, and the next drag stores the drop from that place, no jump.
TEST_F(LayerShellOutputsComeAndGo, AMovedOutputTakesThePlanetAlongAndTheNextDragStartsThere) {
    m_stored = QPoint(OUTPUT_WIDTH + 580, 300);
    startPlanet(2);
    ASSERT_TRUE(shownOnceAt(m_stored));
    ASSERT_NO_FATAL_FAILURE(
        swaymsg({QStringLiteral("output"), QStringLiteral("HEADLESS-2"), QStringLiteral("position"),
                 QString::number(OUTPUT_WIDTH), QStringLiteral("200")}));
    m_layout = QSize(2 * OUTPUT_WIDTH, OUTPUT_HEIGHT + 200);
    // The second output alone: the layout's corners below the first show nothing.
    m_searched = QRect(OUTPUT_WIDTH, 200, OUTPUT_WIDTH, OUTPUT_HEIGHT);
    const QPoint moved = m_stored + QPoint(0, 200);
    ASSERT_TRUE(shownOnceAt(moved));
    const QPoint by(-300, 100);
    ASSERT_TRUE(input(dragSteps(by, moved)));
    expectStoredSoon(moved + by);
    EXPECT_TRUE(shownOnceAt(moved + by));
}

// The planet's output scaled to 2 at run time: the place stays in logical
// pixels (twice as far from the corner in device pixels) and the planet is
// drawn twice as large.
TEST_F(LayerShellOutputsComeAndGo, AScaleChangedAtRunTimeKeepsThePlaceInLogicalPixels) {
    m_stored = QPoint(300, 100);
    startPlanet(2);
    ASSERT_TRUE(shownOnceAt(m_stored));
    ASSERT_NO_FATAL_FAILURE(swaymsg({QStringLiteral("output"), QStringLiteral("HEADLESS-1"),
                                     QStringLiteral("scale"), QStringLiteral("2")}));
    const QPoint inDevicePixels = m_stored * 2;
    QRect area;
    const bool scaled = waitUntil(
        [&] {
            const QImage shot = screenshot(QStringLiteral("HEADLESS-1"));
            area = shot.isNull()
                       ? QRect()
                       : changedArea(shot, shot.pixelColor(5, OUTPUT_HEIGHT - 5), shot.rect());
            const QPoint offset = area.topLeft() - inDevicePixels;
            return offset.x() >= 0 && offset.y() >= 0 && offset.x() < 2 * ON_THE_PLANET.x() &&
                   offset.y() < 2 * ON_THE_PLANET.y() && area.width() > 2 * 230;
        },
        15000);
    EXPECT_TRUE(scaled) << "the planet is at " << area.x() << "," << area.y() << " " << area.width()
                        << " wide";
}

// labwc: a virtual output added beside its own (by the keys its
// configuration binds to VirtualOutputAdd / VirtualOutputRemove) holds the
// planet; removed, it leaves the planet on the first output by the screen
// rule, the program alive; added again, the planet stays shown once.
class LayerShellOnLabwc : public LayerShellOutputsComeAndGo {
protected:
    void SetUp() override {
        if (PLANET_LAYER_SHELL_BUILT) {
            sway = std::make_unique<CompositorSession>(Compositor::Labwc);
        }
        m_layout = QSize(2 * OUTPUT_WIDTH, OUTPUT_HEIGHT);
        LayerShell::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        // labwc's pointer rests near its output's top-left corner, where no
        // planet is looked for.
        m_searched = QRect(OUTPUT_WIDTH / 4, 0, 2 * OUTPUT_WIDTH, OUTPUT_HEIGHT);
    }

    bool virtualOutputIs(bool there) {
        return waitUntil(
            [&] { return sway->wlrOutputs().contains(QStringLiteral("VIRTUAL-1")) == there; },
            10000);
    }
};

TEST_F(LayerShellOnLabwc, AVirtualOutputRemovedUnderThePlanetLeavesItOnTheFirstOutput) {
    ASSERT_TRUE(sway->labwcVirtualOutput(true));
    ASSERT_TRUE(virtualOutputIs(true)) << sway->wlrOutputs().join(' ').toStdString();
    m_stored = QPoint(OUTPUT_WIDTH + 580, 300);
    QProcess* planet = startPlanet(2);
    ASSERT_TRUE(shownOnceAt(m_stored));
    ASSERT_TRUE(sway->labwcVirtualOutput(false));
    ASSERT_TRUE(virtualOutputIs(false));
    const QPoint ruled(OUTPUT_WIDTH - 150, m_stored.y());
    EXPECT_TRUE(shownOnceAt(ruled));
    expectAliveWithTheStoredPlace(planet);
    ASSERT_TRUE(sway->labwcVirtualOutput(true));
    ASSERT_TRUE(virtualOutputIs(true));
    EXPECT_TRUE(shownOnceAt(ruled));
    expectAliveWithTheStoredPlace(planet);
}

// labwc keeps the place of the press for a whole drag, as sway does; its one
// output is the pointer's whole range.
TEST_F(LayerShellOnLabwc, DragMovesThePlanetAndStoresTheDrop) {
    m_layout = QSize(OUTPUT_WIDTH, OUTPUT_HEIGHT);
    m_stored = QPoint(700, 300);
    startPlanet(2);
    ASSERT_TRUE(shownOnceAt(m_stored));
    const QPoint by(240, 120);
    ASSERT_TRUE(input(dragSteps(by, m_stored)));
    expectStoredSoon(m_stored + by);
    EXPECT_TRUE(shownOnceAt(m_stored + by));
}

TEST_F(LayerShellOnLabwc, AFirstStartWithNoSettingsFileShowsThePlanetOnceAndKeepsRunning) {
    expectAFirstStartShowsThePlanetOnceAndKeepsRunning(&sway->x());
}

// sway with no X server at all (`xwayland disable`): the normal level cannot
// be an X11 window there, so the planet is a layer surface at every level,
// says so once on stderr, and its preferences open as on any route.
class LayerShellWithoutX : public LayerShell {
protected:
    static void SetUpTestSuite() {
        if (PLANET_LAYER_SHELL_BUILT) {
            sway = std::make_unique<CompositorSession>(Compositor::Sway, 1, 1.0, Xwayland::Off);
        }
    }

    // How often the planet said what the normal level becomes without X.
    qsizetype notesOnTheNormalLevel() const {
        QFile file(m_folder.filePath(QStringLiteral("planet.err")));
        return file.open(QIODevice::ReadOnly)
                   ? QString::fromUtf8(file.readAll())
                         .count(QStringLiteral("X11 is not used in this session"))
                   : 0;
    }

    // A window at least as wide as the preferences' content shows in a band
    // across the middle of the output, below where the planet is drawn.
    bool preferencesShowOver(const QImage& before) const {
        const QRect band(OUTPUT_WIDTH / 2 - 460, OUTPUT_HEIGHT / 2 + 20, 920, 100);
        QRect area;
        const bool shown = waitUntil(
            [&] {
                const QImage shot = screenshot();
                area = shot.size() == before.size() ? fDifference(before, shot, band) : QRect();
                return area.width() >= 500;
            },
            15000);
        if (!shown) {
            ADD_FAILURE() << "no preferences window: " << area.width() << " wide across the middle";
        }
        return shown;
    }
};

TEST_F(LayerShellWithoutX, AFirstStartWithNoSettingsFileShowsThePlanetOnceAndItsPreferences) {
    const QImage empty = screenshot();
    ASSERT_FALSE(empty.isNull());
    expectAFirstStartShowsThePlanetOnceAndKeepsRunning(nullptr);
    EXPECT_TRUE(preferencesShowOver(empty));
    EXPECT_EQ(notesOnTheNormalLevel(), 1);
}

// At the normal level (where Xwayland would make it an X11 window) the planet
// is a surface at its stored place, not a window sway tiles; the menu's
// second entry opens its preferences.
TEST_F(LayerShellWithoutX, AtTheNormalLevelThePlanetIsAtItsPlaceAndItsPreferencesOpen) {
    QProcess* planet = startPlanet(1);
    const QRect area =
        planetArea(QPoint(100, 1000), [](QRect a) { return fNearStored(a, STORED); });
    ASSERT_TRUE(fNearStored(area, STORED)) << "planet drawn at " << area.x() << "," << area.y();
    const QImage before = screenshot();
    ASSERT_TRUE(input({at("move", STORED + ON_THE_PLANET), QStringLiteral("press:right"),
                       QStringLiteral("release:right"), QStringLiteral("pause:300"),
                       QStringLiteral("key:Down"), QStringLiteral("key:Down"),
                       QStringLiteral("key:Return")}));
    EXPECT_TRUE(preferencesShowOver(before));
    EXPECT_TRUE(holdsFor([&] { return planet->state() == QProcess::Running; }, 2000))
        << "the program ended";
    EXPECT_EQ(notesOnTheNormalLevel(), 1);
}

// At a scale above 1, whole or fractional, the stored place counts in the
// output's logical pixels, and the planet covers that many times the device
// pixels each way: drawn for one device pixel per pixel it would be about 270
// across. (The screenshots at 2 and 1.5, looked at, show it sharp.)
template <int TENTHS> class LayerShellAtScale : public LayerShell {
protected:
    static constexpr double SCALE = TENTHS / 10.0;
    static void SetUpTestSuite() {
        if (PLANET_LAYER_SHELL_BUILT) {
            sway = std::make_unique<CompositorSession>(Compositor::Sway, 1, SCALE);
        }
    }

    void expectPlacedAndScaled() {
        m_stored = QPoint(300, 100);
        startPlanet(2);
        const QPoint inDevicePixels = (QPointF(m_stored) * SCALE).toPoint();
        QRect area;
        const bool shown = waitUntil(
            [&] {
                const QImage shot = screenshot();
                area = shot.isNull() ? QRect()
                                     : changedArea(shot, shot.pixelColor(5, 1000),
                                                   QRect(0, 0, OUTPUT_WIDTH, OUTPUT_HEIGHT));
                const QPoint offset = area.topLeft() - inDevicePixels;
                return !area.isEmpty() && offset.x() >= 0 && offset.y() >= 0 &&
                       offset.x() < SCALE * ON_THE_PLANET.x() &&
                       offset.y() < SCALE * ON_THE_PLANET.y();
            },
            15000);
        EXPECT_TRUE(shown) << "the planet is at " << area.x() << "," << area.y();
        EXPECT_GT(area.width(), 230 * SCALE) << "drawn for one device pixel per pixel";
        EXPECT_GT(area.height(), 230 * SCALE) << "drawn for one device pixel per pixel";
    }
};

using LayerShellAtTwiceTheScale = LayerShellAtScale<20>;
using LayerShellAtOneAndAHalfTimesTheScale = LayerShellAtScale<15>;

TEST_F(LayerShellAtTwiceTheScale, ThePlanetIsAtItsPlaceInLogicalPixelsAndScaledUp) {
    expectPlacedAndScaled();
}

TEST_F(LayerShellAtOneAndAHalfTimesTheScale, ThePlanetIsAtItsPlaceInLogicalPixelsAndScaledUp) {
    expectPlacedAndScaled();
}

// The same planet on kwin, which runs as a window of sway: kwin reports the
// pointer against where the surface is now, some events after each move,
// sway against where it was when the button went down, and the drag must
// come out the same on both.
class LayerShellOnKwin : public LayerShell {
protected:
    void SetUp() override {
        LayerShell::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        m_clientSocket = sway->startNestedKwin();
        ASSERT_FALSE(m_clientSocket.isEmpty()) << sway->error().toStdString();
        // kwin's output is the inside of its window, under sway's title bar.
        const QPoint middle(OUTPUT_WIDTH / 2, OUTPUT_HEIGHT / 2);
        QImage shot;
        ASSERT_TRUE(waitUntil(
            [&] {
                shot = screenshot();
                return !shot.isNull() && shot.pixelColor(middle) == QColor(Qt::black) &&
                       shot.pixelColor(middle.x(), 0) != QColor(Qt::black);
            },
            15000))
            << "kwin's window never showed";
        while (m_offset.y() < middle.y() &&
               shot.pixelColor(middle.x(), m_offset.y()) != QColor(Qt::black)) {
            m_offset.ry() += 1;
        }
        while (m_offset.x() < middle.x() &&
               shot.pixelColor(m_offset.x(), middle.y()) != QColor(Qt::black)) {
            m_offset.rx() += 1;
        }
    }

    // An ordinary window of that colour over most of kwin's output, wherever
    // kwin places it: it covers the points given (on kwin's output) within
    // the deadline.
    bool coveredBy(const QColor& colour, const std::vector<QPoint>& points) {
        QProcessEnvironment env = clientEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        start(QStringLiteral(PLANET_PROBE_EXE),
              {QStringLiteral("--log"), probeLog(), QStringLiteral("--color"), colour.name(),
               QStringLiteral("--geometry"), QStringLiteral("1600x900+0+0")},
              env);
        return waitUntil(
            [&] {
                const QImage shot = screenshot();
                return std::all_of(points.begin(), points.end(), [&](QPoint p) {
                    return shot.pixelColor(p + m_offset) == colour;
                });
            },
            15000);
    }

    // kwin's Show Desktop shortcut (Meta+D on a desktop), pressed through its
    // global shortcuts service, and kwin showing the desktop. (KWin's own
    // showDesktop call is undone as soon as its caller leaves the bus, which
    // dbus-send does at once.)
    void showDesktop() {
        const CommandResult sent = sway->nestedKwinCall(
            {QStringLiteral("--print-reply"), QStringLiteral("--dest=org.kde.kglobalaccel"),
             QStringLiteral("/component/kwin"),
             QStringLiteral("org.kde.kglobalaccel.Component.invokeShortcut"),
             QStringLiteral("string:Show Desktop"), QStringLiteral("string:default")});
        ASSERT_EQ(sent.exitCode, 0) << sent.err.toStdString();
        CommandResult asked;
        EXPECT_TRUE(waitUntil(
            [&] {
                asked = sway->nestedKwinCall(
                    {QStringLiteral("--print-reply"), QStringLiteral("--dest=org.kde.KWin"),
                     QStringLiteral("/KWin"), QStringLiteral("org.freedesktop.DBus.Properties.Get"),
                     QStringLiteral("string:org.kde.KWin"),
                     QStringLiteral("string:showingDesktop")});
                return asked.out.contains(QStringLiteral("boolean true"));
            },
            5000))
            << "kwin is not showing the desktop: " << asked.out.toStdString()
            << asked.err.toStdString();
    }
};

// KWin reports the pointer against where the surface is now: once the surface
// has caught up, the next move is reported at a spot seen before, which Qt
// drops; without the release catching up the drop landed one step short.
TEST_F(LayerShellOnKwin, DragMovesThePlanetAndStoresTheDrop) {
    dragAndCheck();
}

// Below every window the surface is part of the desktop to kwin (its scope
// says so): still placed at the stored place, and dragged like any other.
TEST_F(LayerShellOnKwin, BelowThePlanetIsAtItsPlaceAndADragMovesIt) {
    dragAndCheck(0);
}

// Show Desktop hides the ordinary window over the planet below every window,
// and leaves the planet shown at its place and taking a right-click (with the
// scope an ordinary surface has, kwin hid the planet with the windows); a
// window raised afterwards covers it again.
TEST_F(LayerShellOnKwin, BelowThePlanetStaysThroughShowDesktopAndAWindowRaisedLaterCoversIt) {
    startPlanet(0);
    const QPoint background(100, 1000);
    const QRect before = planetArea(background, [](QRect a) { return fNearStored(a, STORED); });
    ASSERT_TRUE(fNearStored(before, STORED))
        << "planet drawn at " << before.x() << "," << before.y();
    const QPoint onThePlanet = STORED + ON_THE_PLANET;
    const QPoint beyondThePlanet(1400, 700);
    ASSERT_TRUE(coveredBy(PROBE_COLOUR, {onThePlanet, beyondThePlanet}))
        << "the window does not cover the planet";

    ASSERT_NO_FATAL_FAILURE(showDesktop());
    EXPECT_TRUE(waitUntil(
        [&] { return screenshot().pixelColor(beyondThePlanet + m_offset) != PROBE_COLOUR; }, 10000))
        << "Show Desktop left the window shown";
    const QRect shown = planetArea(background, [&](QRect a) { return a == before; });
    EXPECT_EQ(shown, before) << "through Show Desktop the planet is drawn at " << shown.x() << ","
                             << shown.y() << " " << shown.width() << "x" << shown.height();

    ASSERT_TRUE(input(
        {at("move", onThePlanet), QStringLiteral("press:right"), QStringLiteral("release:right")}));
    const QPoint beside(before.right() + 20, onThePlanet.y() + 20);
    const QRect withMenu = planetArea(background, [&](QRect a) { return a.contains(beside); });
    EXPECT_TRUE(withMenu.contains(beside)) << "no menu beside the planet";

    // Left of where the menu hangs from the pointer.
    EXPECT_TRUE(coveredBy(RAISED_COLOUR, {onThePlanet - QPoint(50, 0)}))
        << "a window raised after Show Desktop does not cover the planet";
}

// The nested kwin runs no Xwayland: there the normal level is a layer-shell
// surface too.
TEST_F(LayerShellOnKwin, AFirstStartWithNoSettingsFileShowsThePlanetOnceAndKeepsRunning) {
    expectAFirstStartShowsThePlanetOnceAndKeepsRunning(nullptr);
}

// The planet on a compositor of its own, with no platform chosen: it takes
// the route the session offers.
QProcessEnvironment fNoPlatformChosen(const CompositorSession& compositor,
                                      const QTemporaryDir& runtime) {
    QProcessEnvironment env;
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString());
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), compositor.waylandSocket());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    return env;
}

// kwin dismisses the layer surfaces of an output it disables: the planet on
// the first of two outputs of a headless kwin, that output disabled and
// enabled again with kscreen-doctor, and the program keeps running with its
// stored place.
TEST(LayerShellOnKwinOutputs, AnOutputDisabledUnderThePlanetDoesNotEndTheProgram) {
    if (!PLANET_LAYER_SHELL_BUILT) {
        GTEST_SKIP() << "this build has no layer-shell route";
    }
    CompositorSession kwin(Compositor::Kwin, 2);
    ASSERT_TRUE(kwin.isReady()) << kwin.error().toStdString();
    QTemporaryDir runtime;
    PlanetRun planet(kwin.x(),
                     {QStringLiteral("firstTimeRun=false"), QStringLiteral("gaugeSize=50"),
                      QStringLiteral("windowLevel=0"), QStringLiteral("maximiseFormX=100"),
                      QStringLiteral("maximiseFormY=100")},
                     {}, fNoPlatformChosen(kwin, runtime));
    const auto fLives = [&] { return planet.process()->state() == QProcess::Running; };
    ASSERT_TRUE(holdsFor(fLives, 3000)) << "the planet did not start";
    for (const auto& [change, disabled] :
         {std::pair{"output.1.disable", true}, std::pair{"output.1.enable", false}}) {
        const CommandResult done = kwin.kscreenDoctor({QLatin1String(change)});
        ASSERT_EQ(done.exitCode, 0) << change << ": " << done.err.toStdString();
        const QString listed = kwin.kscreenDoctor({QStringLiteral("-o")}).out;
        ASSERT_EQ(listed.contains(QStringLiteral("disabled")), disabled) << listed.toStdString();
        EXPECT_TRUE(holdsFor(fLives, 3000)) << "the program ended after " << change;
    }
    EXPECT_EQ(planet.storedValue(QStringLiteral("maximiseFormX")), QStringLiteral("100"));
    EXPECT_EQ(planet.storedValue(QStringLiteral("maximiseFormY")), QStringLiteral("100"));
}

// kwin with its own Xwayland, as a Plasma desktop runs it: the first start's
// normal level is an X11 window there. Its Xwayland gives no picture of the
// screen, so the planet's window mapped (with the preferences') stands for
// it drawn.
TEST(LayerShellOnKwinWithXwayland, AFirstStartWithNoSettingsFileShowsThePlanetOnceAndKeepsRunning) {
    if (!PLANET_LAYER_SHELL_BUILT) {
        GTEST_SKIP() << "this build has no layer-shell route";
    }
    CompositorSession kwin(Compositor::Kwin);
    ASSERT_TRUE(kwin.isReady()) << kwin.error().toStdString();
    QTemporaryDir home;
    QProcessEnvironment env = fNoPlatformChosen(kwin, home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    QProcess* planet = kwin.x().start(QStringLiteral(PLANET_EXE), {}, env);
    const auto fMapped = [&] { return kwin.x().windowsOf(planet->processId()).size() == 2; };
    expectAFirstStartRunsOnce(planet, &kwin.x(), fMapped,
                              home.filePath(QStringLiteral("config/planet/settings.ini")));
}

// GNOME has no layer shell: asked for one anyway, LayerShellQt would make an
// ordinary window that loses place and level. The planet sees it is not
// offered and runs through Xwayland, as on a build without the route.
TEST(LayerShellFallback, OnMutterThePlanetIsAnXwaylandWindowAtTheStoredPlace) {
    if (!PLANET_LAYER_SHELL_BUILT) {
        GTEST_SKIP() << "this build has no layer-shell route to fall back from";
    }
    CompositorSession mutter(Compositor::Mutter);
    ASSERT_TRUE(mutter.isReady()) << mutter.error().toStdString();
    QTemporaryDir runtime;
    PlanetRun planet(mutter.x(),
                     {QStringLiteral("firstTimeRun=false"), QStringLiteral("gaugeSize=50"),
                      QStringLiteral("windowLevel=2"),
                      QStringLiteral("maximiseFormX=%1").arg(STORED.x()),
                      QStringLiteral("maximiseFormY=%1").arg(STORED.y())},
                     {}, fNoPlatformChosen(mutter, runtime));
    ASSERT_TRUE(planet.started()) << "no X window: the planet did not fall back to Xwayland";
    EXPECT_TRUE(waitUntil([&] { return planet.windowPosition() == STORED; }, 5000))
        << "at " << planet.windowPosition().x() << "," << planet.windowPosition().y();
}

} // namespace
