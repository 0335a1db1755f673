// The Help button on a desktop as most are: nothing there reads compiled help,
// so the HTML copy beside it opens in the browser; where the desktop claims a
// reader that then refuses, the HTML copy still opens; and an opener that
// refuses everything is said in an error box. Stand-ins for xdg-open and
// xdg-mime sit first on PATH.
#include "planetRun.h"
#include "prefsWindowPlaces.h"
#include "sessionTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <gtest/gtest.h>

using namespace e2e;

namespace {
const QString ERROR_BOX_TITLE = QStringLiteral("planet");
// The Help button under the General page, in the window's inner area.
const QPoint GENERAL_HELP = fTwips(240 + 660, 4722 + 180);

// The local files the opener was handed, in order.
QStringList openedFiles(const QString& logPath) {
    QFile file(logPath);
    QStringList files;
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (!line.isEmpty()) {
                files << QDir(QUrl(QString::fromUtf8(line)).toLocalFile()).absolutePath();
            }
        }
    }
    return files;
}
} // namespace

class HelpE2e : public StandInTest {
protected:
    // An opener that logs each request and refuses the files matching refused
    // (a shell pattern), and a MIME query that names reader, or nothing.
    void useDesktop(const QByteArray& refused, const QByteArray& reader) {
        const QByteArray opener = "echo \"$1\" >> '" + log().toUtf8() + "'\ncase \"$1\" in " +
                                  refused + ") exit 4 ;; esac\nexit 0\n";
        ASSERT_TRUE(writeStandIn(QStringLiteral("xdg-open"), opener));
        ASSERT_TRUE(writeStandIn(QStringLiteral("xdg-mime"),
                                 reader.isEmpty() ? "exit 0\n" : "echo " + reader + "\n"));
    }
    QString log() const { return testFile("opened.log"); }
    // A first run whose preferences window opens on General.
    static QStringList firstRun() {
        return prefsFirstRun({QStringLiteral("lastSelectedTab=general")});
    }
    // Clicks Help on the General page of the window a first run opened.
    void clickHelp(PlanetRun& planet) {
        ASSERT_TRUE(planet.started());
        // Aimed only once the window stays put: the program may still move
        // it to its stored place after the window manager has mapped it.
        const QString window = session.waitForSettledWindowNamed(PREFS_TITLE);
        ASSERT_FALSE(window.isEmpty());
        ASSERT_TRUE(session.clickOn(window, session.innerOrigin(window) + GENERAL_HELP));
    }
};

TEST_F(HelpE2e, TheHtmlCopyOpensWhereNothingReadsCompiledHelp) {
    const QString programFolder = QFileInfo(QStringLiteral(PLANET_EXE)).absolutePath();
    const QString chm = programFolder + QStringLiteral("/help/Help.chm");
    const QString page = programFolder + QStringLiteral("/help/html/index.html");
    ASSERT_TRUE(QFile::exists(page)) << "the build made no HTML copy of the help";
    const struct {
        const char* desktop;
        QByteArray reader; // what the MIME query names for compiled help
        QStringList opened;
    } desktops[] = {
        {"no reader", {}, {page}},
        {"a reader that refuses", "chm-reader.desktop", {chm, page}},
    };
    for (const auto& d : desktops) {
        SCOPED_TRACE(d.desktop);
        QFile::remove(log());
        useDesktop("*.chm", d.reader);
        PlanetRun planet(session, firstRun(), {}, standInPath());
        clickHelp(planet);
        EXPECT_TRUE(waitUntil([&] { return openedFiles(log()).size() == d.opened.size(); }));
        EXPECT_EQ(openedFiles(log()), d.opened);
        EXPECT_TRUE(session.waitForWindowNamed(ERROR_BOX_TITLE, 1500).isEmpty())
            << "no error where the page opened";
        planet.process()->kill();
        planet.process()->waitForFinished(5000);
        // The next case must not find this window while the server has it.
        ASSERT_TRUE(
            waitUntil([&] { return session.waitForWindowNamed(PREFS_TITLE, 200).isEmpty(); }));
    }
}

TEST_F(HelpE2e, AnOpenerThatRefusesEverythingIsNeverSilent) {
    useDesktop("*", {});
    PlanetRun planet(session, firstRun(), {}, standInPath());
    clickHelp(planet);
    EXPECT_FALSE(session.waitForWindowNamed(ERROR_BOX_TITLE, 10000).isEmpty());
    EXPECT_EQ(openedFiles(log()).size(), 1);
}
