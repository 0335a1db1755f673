// User text handed to the desktop stays one argument: a double-click command
// full of shell syntax reaches the elevation prompt as exactly one program
// path, and the file a Shift + double-click opens reaches the opener as exactly
// one file URL. Recording stand-ins for pkexec and xdg-open sit first on PATH.
#include "planetRun.h"
#include "sessionTest.h"

#include <QFile>
#include <QUrl>
#include <gtest/gtest.h>

using namespace e2e;

namespace {
QStringList recordedArguments(const QString& logPath) {
    QStringList args;
    waitUntil([&] {
        QFile file(logPath);
        if (!file.open(QIODevice::ReadOnly)) {
            return false;
        }
        const QByteArray bytes = file.readAll();
        args.clear();
        for (const QByteArray& a : bytes.split('\0')) {
            args << QString::fromUtf8(a);
        }
        args.removeLast(); // after the last terminator
        return !args.isEmpty();
    });
    return args;
}
} // namespace

class SecurityE2e : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        ASSERT_TRUE(writeRecorder(QStringLiteral("pkexec"), pkexecLog()));
        ASSERT_TRUE(writeRecorder(QStringLiteral("xdg-open"), openerLog()));
    }
    // A stand-in that writes each argument it was given, NUL-terminated, to logPath.
    bool writeRecorder(const QString& name, const QString& logPath) const {
        return writeStandIn(name, "printf '%s\\0' \"$@\" > '" + logPath.toUtf8() + "'\n");
    }
    QString pkexecLog() const { return testFile("pkexec.args"); }
    QString openerLog() const { return testFile("xdg-open.args"); }
};

TEST_F(SecurityE2e, TheDoubleClickCommandReachesTheElevationPromptAsOneProgramPath) {
    const QString command = QStringLiteral("-rf ~/x; echo \"owned\" 'q' $(id) `id` | tee /tmp/y &");
    PlanetRun planet(session,
                     {QStringLiteral("firstTimeRun=false"), QStringLiteral("maximiseFormX=0"),
                      QStringLiteral("maximiseFormY=0"), QStringLiteral("gaugeSize=50"),
                      QStringLiteral("dblClickCommand=") + command},
                     {}, standInPath());
    ASSERT_TRUE(planet.started());
    ASSERT_TRUE(session.waitForInputAt(planet.window(), {150, 150}));
    ASSERT_TRUE(session.doubleClick({150, 150}));
    // A leading '-' is made a path so the prompt cannot read it as an option.
    EXPECT_EQ(recordedArguments(pkexecLog()), QStringList{QStringLiteral("./") + command});
    EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/y")));
}

TEST_F(SecurityE2e, TheShiftDoubleClickFileReachesTheOpenerAsOneFileUrl) {
    const QString file = QStringLiteral("/tmp/my notes; $(id) \"q\" 'r' -x.txt");
    PlanetRun planet(session,
                     {QStringLiteral("firstTimeRun=false"), QStringLiteral("maximiseFormX=0"),
                      QStringLiteral("maximiseFormY=0"), QStringLiteral("gaugeSize=50"),
                      QStringLiteral("dblClickCommand=run"), QStringLiteral("openFile=") + file},
                     {}, standInPath());
    ASSERT_TRUE(planet.started());
    // Focus the planet, hold Shift (which arms the file opening), double-click.
    ASSERT_TRUE(session.clickOn(planet.window(), {150, 150}));
    ASSERT_TRUE(session.waitForFocus(planet.process()->processId()));
    ASSERT_EQ(session.xdotool({QStringLiteral("keydown"), QStringLiteral("shift")}).exitCode, 0);
    ASSERT_TRUE(session.doubleClick({150, 150}));
    session.xdotool({QStringLiteral("keyup"), QStringLiteral("shift")});
    const QStringList args = recordedArguments(openerLog());
    ASSERT_EQ(args.size(), 1) << args.join(QLatin1Char('|')).toStdString();
    const QUrl url(args.first(), QUrl::StrictMode);
    EXPECT_TRUE(url.isLocalFile()) << args.first().toStdString();
    EXPECT_EQ(url.toLocalFile(), file);
    EXPECT_FALSE(QFile::exists(pkexecLog())) << "the command ran instead of the file opening";
}
