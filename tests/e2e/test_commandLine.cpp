// The planet executable started as a user starts it from a terminal: outside
// any desktop session, inside a Wayland one, and with the options that only
// print something.
#include "sessionTest.h"

#include <QFile>
#include <QProcess>

using namespace e2e;

namespace {
// The whole of stderr that the tests expect when no display can be used. They compare it with
// EXPECT_EQ, so any change to the program's message must be made here too.
const QString NO_DISPLAY = QStringLiteral(
    "planet: no X display: set DISPLAY, or start it inside an X11 or XWayland session\n");

// Runs planet to its end with env, at most 15 s.
CommandResult fRunPlanet(const QProcessEnvironment& env, const QStringList& args) {
    // The 15 s limit is passed to runProgram. The tests then read finished, exitCode, out and err
    // from the result.
    return runProgram(QStringLiteral(PLANET_EXE), args, env, 15000);
}

// A user's environment with none of the display variables, settings in config.
QProcessEnvironment fBareEnvironment(const QString& config) {
    // Starts from the real environment so that everything else stays. Then each variable that
    // could point the toolkit at a display or a platform is removed.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
        env.remove(QLatin1String(name));
    }
    // Settings go under the given temporary folder, so a run never touches the user's own
    // settings. Tests look for planet/ there.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    return env;
}
} // namespace

TEST(CommandLineE2e, WithoutADisplayItSaysWhatIsMissingAndEndsWithOne) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    // Three cases: no DISPLAY, DISPLAY set to :4321, and no DISPLAY with the unhide argument. Each
    // must print the same message, print nothing on stdout and end with 1.
    const struct {
        const char* display;
        QStringList args;
    } cases[] = {{nullptr, {}}, {":4321", {}}, {nullptr, {QStringLiteral("unhide")}}};
    for (const auto& c : cases) {
        QProcessEnvironment env = fBareEnvironment(config.path());
        if (c.display) {
            env.insert(QStringLiteral("DISPLAY"), QLatin1String(c.display));
        }
        // The trace labels a case by its display, so the two cases without one show the same
        // label.
        SCOPED_TRACE(c.display ? c.display : "no DISPLAY");
        const CommandResult ended = fRunPlanet(env, c.args);
        EXPECT_TRUE(ended.finished) << "no crash, no core dump";
        EXPECT_EQ(ended.exitCode, 1);
        EXPECT_EQ(ended.err, NO_DISPLAY);
        EXPECT_EQ(ended.out, QString());
    }
}

TEST(CommandLineE2e, HelpAndVersionPrintAndEndWithoutADisplay) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    const CommandResult version =
        fRunPlanet(fBareEnvironment(config.path()), {QStringLiteral("--version")});
    EXPECT_TRUE(version.finished);
    EXPECT_EQ(version.exitCode, 0);
    // PLANET_VERSION_TEXT is pasted as a string literal between the other two, so it is fixed when
    // the test is built.
    EXPECT_EQ(version.out, QStringLiteral("planet " PLANET_VERSION_TEXT "\n"));

    const CommandResult help =
        fRunPlanet(fBareEnvironment(config.path()), {QStringLiteral("--help")});
    EXPECT_TRUE(help.finished);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: planet [unhide]\n")))
        << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("--version"))) << help.out.toStdString();
    EXPECT_EQ(help.err, QString());
    // No planet folder under XDG_CONFIG_HOME shows that both options print and end before settings
    // are opened.
    EXPECT_FALSE(QFile::exists(config.filePath(QStringLiteral("planet"))))
        << "printing starts nothing, not even the settings";
}

using CommandLineSessionE2e = SessionTest;

TEST_F(CommandLineSessionE2e, InsideAWaylandSessionItRunsThroughTheXServer) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    QProcessEnvironment env = fBareEnvironment(config.path());
    // DISPLAY points at the test's X server, while the other variables claim a Wayland session.
    // XDG_RUNTIME_DIR is the empty temporary folder, so no socket of that name is there.
    env.insert(QStringLiteral("DISPLAY"), session.display());
    env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-planet-test"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), config.path());
    QProcess planet;
    planet.setProcessEnvironment(env);
    // Unknown arguments are passed so the test can see that they neither end the program nor
    // change its platform.
    planet.start(QStringLiteral(PLANET_EXE), {QStringLiteral("--anything"), QStringLiteral("-x")});
    ASSERT_TRUE(planet.waitForStarted(5000));
    EXPECT_FALSE(session.waitForWindow(planet.processId(), 15000).isEmpty());
    // The program is still running after its window appeared. It is killed only then, and its
    // stderr is read after it ends.
    EXPECT_EQ(planet.state(), QProcess::Running) << "other arguments are ignored";
    planet.kill();
    planet.waitForFinished(5000);
    // Left to itself the toolkit would first try the Wayland platform and say so.
    const QString err = QString::fromUtf8(planet.readAllStandardError());
    EXPECT_FALSE(err.contains(QStringLiteral("wayland"), Qt::CaseInsensitive)) << err.toStdString();
}

TEST_F(CommandLineSessionE2e, UnhideStillReachesTheProgramWhenThePlatformIsChosenForIt) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    QProcessEnvironment env = fBareEnvironment(config.path());
    env.insert(QStringLiteral("DISPLAY"), session.display());
    // Only DISPLAY is set, with no platform variable. unhide must end with 0 and leave unhide=true
    // in settings.ini under the temporary config folder.
    const CommandResult ended = fRunPlanet(env, {QStringLiteral("unhide")});
    EXPECT_TRUE(ended.finished);
    EXPECT_EQ(ended.exitCode, 0);
    QFile file(config.filePath(QStringLiteral("planet/settings.ini")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("unhide=true"));
}
