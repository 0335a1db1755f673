// Double-clicking the planet with real keys and buttons: a plain double-click
// runs the command, Shift + double-click opens the file, also when no command
// is set, and the Ctrl of a Ctrl + wheel resize arms nothing. The elevation
// prompt is the planet's own child, and its refusal is said in a box. Stand-ins
// for the elevation prompt and the opener log what they were given.
#include "planetRun.h"
#include "screenWait.h"
#include "sessionTest.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <memory>

using namespace e2e;

namespace {
const QPoint ON_THE_PLANET(150, 150);

QString fLogged(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}
} // namespace

class DoubleClickE2e : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        for (const char* program : {"pkexec", "xdg-open"}) {
            ASSERT_TRUE(
                writeStandIn(QLatin1String(program),
                             QStringLiteral("echo \"$1\" >> '%1'\n").arg(logOf(program)).toUtf8()));
        }
        QFile notes(testFile("notes.txt"));
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    }
    QString logOf(const char* program) const { return testFile(program) + QStringLiteral(".log"); }
    // A planet with the command and file given, focused so its keys reach it.
    std::unique_ptr<PlanetRun> startFocused(const QString& command) {
        auto planet = std::make_unique<PlanetRun>(
            session,
            QStringList{QStringLiteral("firstTimeRun=false"), QStringLiteral("maximiseFormX=0"),
                        QStringLiteral("maximiseFormY=0"), QStringLiteral("gaugeSize=50"),
                        QStringLiteral("dblClickCommand=") + command,
                        QStringLiteral("openFile=") + testFile("notes.txt")},
            QStringList{}, standInPath());
        EXPECT_TRUE(planet->started());
        EXPECT_TRUE(session.focusWindow(planet->window())) << "the planet never had the focus";
        return planet;
    }
};

TEST_F(DoubleClickE2e, AfterACtrlWheelResizeADoubleClickRunsTheCommand) {
    const auto planet = startFocused(QStringLiteral("/opt/tools/run-me"));
    const QImage before = settledScreen(session, testFile("before.png"), showsMoreThanTheDesktop);
    ASSERT_FALSE(before.isNull());
    ASSERT_TRUE(session.wheel(ON_THE_PLANET, 3, {QStringLiteral("ctrl")}));
    ASSERT_TRUE(waitForScreen(session, testFile("resized.png"), [&](const QImage& now) {
        return now != before;
    })) << "the wheel did not resize the planet";
    ASSERT_TRUE(session.doubleClick(ON_THE_PLANET));
    EXPECT_TRUE(waitUntil([&] { return !fLogged(logOf("pkexec")).isEmpty(); }));
    EXPECT_EQ(fLogged(logOf("pkexec")), QStringLiteral("/opt/tools/run-me"));
    EXPECT_EQ(fLogged(logOf("xdg-open")), QString()) << "Ctrl armed the file";
}

// The prompt authorises its parent process: the planet must be that parent, not
// the system's first process a detached start would leave the prompt to.
TEST_F(DoubleClickE2e, TheElevationPromptIsThePlanetsChildAndItsRefusalIsSaid) {
    const QString parent = testFile("parent");
    ASSERT_TRUE(writeStandIn(QStringLiteral("pkexec"),
                             QStringLiteral("{ echo $PPID; readlink /proc/$PPID/exe; } > '%1.tmp'\n"
                                            "mv '%1.tmp' '%1'\nexit 127\n")
                                 .arg(parent)
                                 .toUtf8()));
    const auto planet = startFocused(QStringLiteral("/opt/tools/run-me"));
    ASSERT_TRUE(session.doubleClick(ON_THE_PLANET));
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(parent); })) << "the prompt never ran";
    const QStringList lines = fLogged(parent).split(QLatin1Char('\n'));
    const qint64 pid = planet->process()->processId();
    EXPECT_EQ(lines.value(0).toLongLong(), pid);
    EXPECT_EQ(lines.value(1).toStdString(),
              QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget().toStdString());
    EXPECT_FALSE(session.waitForWindowNamed(QStringLiteral("planet")).isEmpty())
        << "the refusal was not said";
}

TEST_F(DoubleClickE2e, ShiftDoubleClickOpensTheFileWithOrWithoutACommand) {
    for (const QString& command : {QStringLiteral("/opt/tools/run-me"), QString()}) {
        SCOPED_TRACE(command.toStdString());
        QFile::remove(logOf("xdg-open"));
        const auto planet = startFocused(command);
        ASSERT_TRUE(
            session
                .xdotool({QStringLiteral("mousemove"), QStringLiteral("150"), QStringLiteral("150"),
                          QStringLiteral("keydown"), QStringLiteral("shift"),
                          QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                          QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1"),
                          QStringLiteral("keyup"), QStringLiteral("shift")})
                .exitCode == 0);
        EXPECT_TRUE(waitUntil([&] { return !fLogged(logOf("xdg-open")).isEmpty(); }))
            << "the file did not open";
        EXPECT_TRUE(fLogged(logOf("xdg-open")).endsWith(QStringLiteral("/notes.txt")))
            << fLogged(logOf("xdg-open")).toStdString();
        EXPECT_EQ(fLogged(logOf("pkexec")), QString()) << "the command ran";
        EXPECT_TRUE(planet->end());
    }
}
