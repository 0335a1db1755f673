// The real program on a desktop that lets it down: a settings file of junk,
// pictures and sounds cut short, no sound server, no compositor, and a window
// manager that goes away and comes back. The widget keeps running and showing.
#include "planetRun.h"
#include "sessionTest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace e2e;

namespace {

// Random bytes, the same on every run; size is a multiple of four.
QByteArray fJunk(int size) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator(6).fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program and the files beside it, copied so they can be damaged.
bool copyProgramFolder(const QString& from, const QString& to) {
    if (!QFile::copy(from + QStringLiteral("/planet"), to + QStringLiteral("/planet"))) {
        return false;
    }
    for (const QString& folder : {QStringLiteral("resources"), QStringLiteral("help")}) {
        const QString source = from + QLatin1Char('/') + folder;
        QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString target = to + QLatin1Char('/') + folder + file.mid(source.size());
            QDir().mkpath(QFileInfo(target).absolutePath());
            if (!QFile::copy(file, target)) {
                return false;
            }
        }
    }
    return true;
}

bool cutInHalf(const QString& path) {
    const QByteArray bytes = readFile(path);
    return !bytes.isEmpty() && writeFile(path, bytes.first(bytes.size() / 2));
}

} // namespace

class FaultsE2e : public SessionTest {
protected:
    bool viewable(const QString& window) const {
        return session.run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window})
            .out.contains(QStringLiteral("IsViewable"));
    }
    // Running with its window on the screen for a whole second. A window
    // manager that (re)adopts the window unmaps it for a moment to reparent
    // it, so a blink before that second is no fault; a crash or a window that
    // stays away is.
    bool keepsShowing(const QProcess* process, const QString& window) const {
        return holdsForWithin(
            [&] { return process->state() == QProcess::Running && viewable(window); }, 1000, 10000);
    }
    // Starts a window manager that replaces the running one, if any; the
    // process once it has finished starting (it runs its start-up command
    // only then), null when it did not within the deadline. Its check
    // window's id tells nothing: a new one may get the id a killed one had.
    QProcess* takeOver(const QString& name) {
        const QString ready = dir.filePath(name + QStringLiteral(".ready"));
        QProcess* manager =
            session.start(QStringLiteral("openbox"),
                          {QStringLiteral("--replace"), QStringLiteral("--sm-disable"),
                           QStringLiteral("--startup"), QStringLiteral("touch '%1'").arg(ready)});
        return waitUntil([&] { return QFile::exists(ready); }, 15000) ? manager : nullptr;
    }
    // The id of the window manager's check window; empty while none runs.
    QString windowManager() const {
        const QString out =
            session
                .run(QStringLiteral("xprop"),
                     {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                .out;
        return out.contains(QStringLiteral("window id"))
                   ? out.section(QLatin1Char('#'), 1).trimmed()
                   : QString();
    }
};

TEST_F(FaultsE2e, ASettingsFileOfJunkStillStartsAndShowsTheWidget) {
    const QString file = testFile("planet/settings.ini");
    const QByteArray junk = fJunk(8192);
    ASSERT_TRUE(writeFile(file, junk));
    QProcess* planet = session.startPlanet(dir.path());
    ASSERT_TRUE(planet->waitForStarted(5000));
    const QString window = session.waitForWindow(planet->processId(), 15000);
    ASSERT_FALSE(window.isEmpty()) << "no window appeared";
    EXPECT_TRUE(keepsShowing(planet, window));
    // Only what a first run writes is added (the preferences window it opens
    // writes its tab, and its place every 10 s); the junk itself is left as it was.
    const QByteArray after = readFile(file);
    EXPECT_TRUE(after.startsWith(junk));
    const QByteArray added = after.mid(junk.size());
    EXPECT_TRUE(added.contains("[Software\\planet]"));
    EXPECT_TRUE(added.contains("lastSelectedTab=general"));
    EXPECT_TRUE(added.contains("firstTimeRun=false"));
}

TEST_F(FaultsE2e, TruncatedPicturesAndSoundsLeaveTheProgramRunning) {
    const QString program = testFile("program");
    ASSERT_TRUE(QDir().mkpath(program));
    ASSERT_TRUE(copyProgramFolder(QStringLiteral(PLANET_STAGE_DIR), program));
    for (const char* damaged :
         {"resources/images/ovra.png", "resources/images/about.png", "resources/sounds/lock.wav"}) {
        ASSERT_TRUE(cutInHalf(program + QLatin1Char('/') + QLatin1String(damaged))) << damaged;
    }
    const QString config = testFile("config");
    ASSERT_TRUE(writeFile(config + QStringLiteral("/planet/settings.ini"),
                          "[Software\\planet]\nfirstTimeRun=false\nmaximiseFormX=0\n"
                          "maximiseFormY=0\ngaugeSize=50\n"));
    QProcessEnvironment env;
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    QProcess* planet = session.start(program + QStringLiteral("/planet"), {}, env);
    ASSERT_TRUE(planet->waitForStarted(5000));
    const QString window = session.waitForWindow(planet->processId(), 15000);
    ASSERT_FALSE(window.isEmpty()) << "no window appeared";
    EXPECT_TRUE(keepsShowing(planet, window));
}

TEST_F(FaultsE2e, WithoutSoundServerOrCompositorASoundingCommandStillWorks) {
    // The session runs no compositor, and its private runtime folder holds no
    // sound server; point the sound client at a socket that is not there either.
    qputenv("PULSE_SERVER", "unix:/nonexistent/pulse/native");
    PlanetRun planet(session, {QStringLiteral("firstTimeRun=false"),
                               QStringLiteral("maximiseFormX=0"), QStringLiteral("maximiseFormY=0"),
                               QStringLiteral("gaugeSize=50"), QStringLiteral("enableSounds=1")});
    qunsetenv("PULSE_SERVER");
    ASSERT_TRUE(planet.started());
    // From the bottom of the menu: Close Widget, Hide Widget, Lock Widget, which
    // plays its sound.
    ASSERT_TRUE(session.chooseFromMenu(planet.process()->processId(), {150, 150},
                                       {QStringLiteral("Up"), QStringLiteral("Up"),
                                        QStringLiteral("Up"), QStringLiteral("Return")}))
        << "the menu did not open";
    EXPECT_TRUE(waitUntil([&] {
        return planet.storedValue(QStringLiteral("preventDragging")) == QStringLiteral("1");
    }));
    EXPECT_TRUE(keepsShowing(planet.process(), planet.window()));
}

TEST_F(FaultsE2e, TheWidgetOutlivesItsWindowManagerGoingAndComingBack) {
    PlanetRun planet(session,
                     {QStringLiteral("firstTimeRun=false"), QStringLiteral("maximiseFormX=200"),
                      QStringLiteral("maximiseFormY=100"), QStringLiteral("gaugeSize=40")});
    ASSERT_TRUE(planet.started());
    const QPoint placed = planet.windowPosition();
    ASSERT_FALSE(windowManager().isEmpty());

    // A second window manager takes over; the first one leaves.
    QProcess* replacement = takeOver(QStringLiteral("replacement"));
    ASSERT_NE(replacement, nullptr) << "the replacement window manager did not finish starting";
    EXPECT_FALSE(windowManager().isEmpty());
    EXPECT_TRUE(keepsShowing(planet.process(), planet.window())) << "after a replacement";

    // It dies: for a while there is no window manager at all.
    replacement->kill();
    replacement->waitForFinished(5000);
    EXPECT_TRUE(keepsShowing(planet.process(), planet.window())) << "without a window manager";

    // And a new one comes up and adopts the widget where it was.
    QProcess* comeback = takeOver(QStringLiteral("comeback"));
    ASSERT_NE(comeback, nullptr) << "the new window manager did not finish starting";
    EXPECT_TRUE(keepsShowing(planet.process(), planet.window())) << "after a restart";
    waitUntil([&] { return planet.windowPosition() == placed; });
    EXPECT_EQ(planet.windowPosition(), placed);
    EXPECT_EQ(comeback->state(), QProcess::Running);
}

// A Wayland compositor that dies takes its Xwayland, the program's X server,
// with it: the program ends with one line saying why and status 1, and the
// place the widget was last dropped at is on disk.
TEST_F(FaultsE2e, TheDisplayServerDyingEndsTheProgramWithOneLineAndLosesNoSetting) {
    const QString errors = testFile("errors.txt");
    PlanetRun planet(session,
                     {QStringLiteral("firstTimeRun=false"), QStringLiteral("maximiseFormX=0"),
                      QStringLiteral("maximiseFormY=0"), QStringLiteral("gaugeSize=50")},
                     {}, {}, errors);
    ASSERT_TRUE(planet.started());
    ASSERT_TRUE(session.waitForInputAt(planet.window(), {150, 150}));
    ASSERT_TRUE(session.drag({150, 150}, {450, 350}));
    ASSERT_TRUE(waitUntil([&] {
        return planet.storedValue(QStringLiteral("maximiseFormX")) == QStringLiteral(" 300") &&
               planet.storedValue(QStringLiteral("maximiseFormY")) == QStringLiteral(" 200");
    }));
    ASSERT_TRUE(session.killServer());
    ASSERT_TRUE(planet.process()->waitForFinished(10000)) << "still running without a display";
    EXPECT_EQ(planet.process()->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(planet.process()->exitCode(), 1);
    const QString said = QString::fromUtf8(readFile(errors));
    EXPECT_EQ(said.count(QLatin1Char('\n')), 1) << said.toStdString();
    EXPECT_EQ(planet.storedValue(QStringLiteral("maximiseFormX")), QStringLiteral(" 300"));
    EXPECT_EQ(planet.storedValue(QStringLiteral("maximiseFormY")), QStringLiteral(" 200"));
}
