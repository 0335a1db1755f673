// The Help button on a desktop as most are: nothing there reads compiled help,
// so the HTML copy beside it opens in the browser; where the desktop claims a
// reader that then refuses, the HTML copy still opens; and an opener that
// refuses everything is said in an error box. Stand-ins for xdg-open and
// xdg-mime sit first on PATH.
#include "planetRun.h"
#include "xSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

using namespace e2e;

namespace {
const QString TITLE = QStringLiteral("Ovra Preferences");
const QString ERROR_BOX_TITLE = QStringLiteral("planet");
constexpr int TWIPS_PER_PIXEL = 15; // the session's screen is 96 dpi
// The Help button under the General page, in the window's inner area.
const QPoint GENERAL_HELP((240 + 660) / TWIPS_PER_PIXEL, (4722 + 180) / TWIPS_PER_PIXEL);

bool writeScript(const QString& path, const QByteArray& body) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write("#!/bin/sh\n" + body);
    file.close();
    return file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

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

class HelpE2e : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(session.isReady()) << session.error().toStdString();
        ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("bin"))));
    }
    // An opener that logs each request and refuses the files matching refused
    // (a shell pattern), and a MIME query that names reader, or nothing.
    void useDesktop(const QByteArray& refused, const QByteArray& reader) {
        ASSERT_TRUE(writeScript(dir.filePath(QStringLiteral("bin/xdg-open")),
                                "echo \"$1\" >> '" + log().toUtf8() + "'\ncase \"$1\" in " +
                                    refused + ") exit 4 ;; esac\nexit 0\n"));
        ASSERT_TRUE(writeScript(dir.filePath(QStringLiteral("bin/xdg-mime")),
                                reader.isEmpty() ? "exit 0\n" : "echo " + reader + "\n"));
    }
    QString log() const { return dir.filePath(QStringLiteral("opened.log")); }
    // Starts a first run, whose preferences window opens on General, and clicks Help.
    void clickHelp(PlanetRun& planet) {
        ASSERT_TRUE(planet.started());
        const QString window = session.waitForWindowNamed(TITLE, 15000);
        ASSERT_FALSE(window.isEmpty());
        ASSERT_TRUE(session.click(session.innerOrigin(window) + GENERAL_HELP));
    }
    QProcessEnvironment standInPath() const {
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), dir.filePath(QStringLiteral("bin")) + QLatin1Char(':') +
                                               qEnvironmentVariable("PATH"));
        return env;
    }
    QStringList firstRun() const {
        return {QStringLiteral("maximiseFormX=0"), QStringLiteral("maximiseFormY=0"),
                QStringLiteral("gaugeSize=50"),    QStringLiteral("formXPos=15000"),
                QStringLiteral("formYPos=3000"),   QStringLiteral("lastSelectedTab=general")};
    }

    QTemporaryDir dir;
    XSession session;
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
    }
}

TEST_F(HelpE2e, AnOpenerThatRefusesEverythingIsNeverSilent) {
    useDesktop("*", {});
    PlanetRun planet(session, firstRun(), {}, standInPath());
    clickHelp(planet);
    EXPECT_FALSE(session.waitForWindowNamed(ERROR_BOX_TITLE, 10000).isEmpty());
    EXPECT_EQ(openedFiles(log()).size(), 1);
}
