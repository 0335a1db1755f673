// Reveal Widget in File Manager and Edit Widget with an opener that takes its
// time and then fails, as xdg-open does with no file manager (3) or nothing
// that opens the file (4): the widget goes on answering while the opener
// decides, and its failure is said in a box. Stand-ins for xdg-open sit first
// on PATH.
#include "planetRun.h"
#include "sessionTest.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace e2e;

namespace {
const QString ERROR_BOX_TITLE = QStringLiteral("planet");
const QPoint ON_THE_PLANET(150, 150);
} // namespace

class FailedOpenE2e : public StandInTest {
protected:
    QString release() const { return testFile("release"); }
    QString log() const { return testFile("opened.log"); }
    // An opener that logs its request, waits to be released and then exits
    // with status.
    void useOpener(int status) {
        ASSERT_TRUE(writeStandIn(
            QStringLiteral("xdg-open"),
            QStringLiteral(
                "echo \"$1\" >> '%1'\nwhile [ ! -e '%2' ]; do sleep 0.05; done\nexit %3\n")
                .arg(log(), release())
                .arg(status)
                .toUtf8()));
    }
};

TEST_F(FailedOpenE2e, AFailingOpenerIsReportedOnceItAnswersAndTheWidgetNeverFreezes) {
    QFile editorFile(testFile("planet.vbp"));
    ASSERT_TRUE(editorFile.open(QIODevice::WriteOnly));
    editorFile.close();
    const struct {
        const char* command;
        int downPresses; // from the top of the menu
        int status;
        bool reported;
    } cases[] = {
        {"Reveal Widget in File Manager, no file manager", 6, 3, true},
        {"Edit Widget, nothing opens the file", 8, 4, true},
        {"Reveal Widget in File Manager, opened", 6, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        QFile::remove(release());
        QFile::remove(log());
        useOpener(c.status);
        PlanetRun planet(session,
                         {QStringLiteral("firstTimeRun=false"), QStringLiteral("maximiseFormX=0"),
                          QStringLiteral("maximiseFormY=0"), QStringLiteral("gaugeSize=50"),
                          QStringLiteral("debug=1"),
                          QStringLiteral("defaultEditor=") + editorFile.fileName()},
                         {}, standInPath());
        ASSERT_TRUE(planet.started());
        const qint64 pid = planet.process()->processId();
        ASSERT_TRUE(session.chooseFromMenu(pid, ON_THE_PLANET,
                                           QStringList(c.downPresses, QStringLiteral("Down"))
                                               << QStringLiteral("Return")));
        ASSERT_TRUE(waitUntil([&] { return QFile::exists(log()); })) << "the opener never ran";

        // While the opener decides, the widget answers its menu: Lock Widget,
        // third from the bottom, is stored at once.
        ASSERT_TRUE(session.chooseFromMenu(pid, ON_THE_PLANET,
                                           {QStringLiteral("Up"), QStringLiteral("Up"),
                                            QStringLiteral("Up"), QStringLiteral("Return")}));
        EXPECT_TRUE(waitUntil([&] {
            return planet.storedValue(QStringLiteral("preventDragging")) == QStringLiteral("1");
        })) << "the widget froze while the opener ran";
        EXPECT_TRUE(session.waitForWindowNamed(ERROR_BOX_TITLE, 500).isEmpty())
            << "reported before the opener answered";

        QFile(release()).open(QIODevice::WriteOnly);
        const QString box = session.waitForWindowNamed(ERROR_BOX_TITLE, c.reported ? 10000 : 1500);
        EXPECT_EQ(!box.isEmpty(), c.reported);
        EXPECT_TRUE(planet.end());
    }
}
