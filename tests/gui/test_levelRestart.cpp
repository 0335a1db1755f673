// The window level and the window system it needs, on a desktop that offers
// layer-shell surfaces: start-up runs on the system chosen before it and never
// starts again, whatever the file holds; a level the user changes to one that
// needs the other system starts the program again once, after every setting
// is written and the forms are gone.
#include "placementFixture.h"
#include "prefsNamedControl.h"

#include "core/Module1.h"
#include "core/levelRestart.h"
#include "platform/programRestart.h"
#include "platform/windowRoute.h"
#include "prefs/window/planetPrefs.h"
#include "settings/globals.h"
#include "settings/iniText.h"
#include "settings/settingsKeyNames.h"
#include "settings/windowLevel.h"
#include "util/fileLock.h"
#include "widgets/cfMain.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>

namespace {

// What the process looked like when it was to be replaced.
struct RestartSeen {
    QString levelOnDisk;
    bool formsGone = false;
};

QByteArray fDiskBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString fLevelOnDisk() {
    return fIniRead(fDiskBytes(gblSettingsFile), PLANET_SECTION, QLatin1String(KEY_WINDOW_LEVEL));
}

class LevelRestart : public PlacementFixture {
protected:
    void SetUp() override {
        PlacementFixture::SetUp();
        installProgramHooks();
        programRestart() = [this] {
            restarts.append({fLevelOnDisk(), !fMain || !fMain->planetForm()});
        };
    }
    void TearDown() override {
        programRestart() = platform::restartProgram;
        platform::setChosenRoute({});
        PlacementFixture::TearDown();
    }

    // The route as the start chose it, reading the file as it is now, on a
    // desktop that offers everything the layer-shell route needs.
    static void chooseTheRouteAsTheStartDoes() {
        platform::RouteChoice choice;
        choice.facts.layerShellBuilt = true;
        choice.facts.waylandSession = true;
        choice.facts.waylandPlugin = true;
        choice.facts.layerShellOffered = true;
        choice.route = platform::fRouteFor(choice.facts, fWindowLevel(fLevelOnDisk()));
        platform::setChosenRoute(choice);
    }

    void writeSettings(const std::optional<QByteArray>& lines) {
        QFile::remove(gblSettingsFile);
        if (lines) {
            QFile file(gblSettingsFile);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("[Software\\planet]\r\n" + *lines);
        }
    }

    QList<RestartSeen> restarts;
};

TEST_F(LevelRestart, StartUpNeverStartsAgainWhateverTheFileHolds) {
    const struct {
        const char* name;
        std::optional<QByteArray> file; // nullopt: no settings file
        std::optional<int> level;       // the last one set; nullopt: none ever set
    } cases[] = {
        {"no settings file", std::nullopt, 1},
        {"no windowLevel key", "firstTimeRun=false\r\n", 1},
        {"an empty level", "windowLevel=\r\nfirstTimeRun=false\r\n", 1},
        // A text that names no level leaves the window as the system made it.
        {"a level of 0.5", "windowLevel=0.5\r\nfirstTimeRun=false\r\n", std::nullopt},
        {"a level of 1e10", "windowLevel=1e10\r\nfirstTimeRun=false\r\n", std::nullopt},
        {"a level of abc", "windowLevel=abc\r\nfirstTimeRun=false\r\n", std::nullopt},
        {"above, on a layer surface", "windowLevel=2\r\nfirstTimeRun=false\r\n", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettings(c.file);
        chooseTheRouteAsTheStartDoes();
        QList<int>& levels = doubles.desktopWindows->levels;
        levels.clear();
        startUp();
        QCoreApplication::processEvents();
        EXPECT_TRUE(restarts.isEmpty());
        EXPECT_EQ(programEnds, 0);
        // Never below for a moment: only a stored 0 is below.
        EXPECT_FALSE(levels.contains(0));
        EXPECT_EQ(levels.isEmpty() ? std::nullopt : std::optional(levels.last()), c.level);
    }
}

// Save met another program's lock: the level waits in memory. The restart
// comes once, whatever the Saves before it, and only once the level is on the
// disk and the forms are gone.
TEST_F(LevelRestart, AUserLevelChangeStartsAgainOnceAfterTheWritesAreFlushed) {
    writeSettings("windowLevel=1\r\nfirstTimeRun=false\r\n");
    chooseTheRouteAsTheStartDoes();
    startUp();
    PrefsControls& controls = prefsForm().controls();
    auto& level = namedControl<QComboBox>(controls, QStringLiteral("cmbWindowLevel"));
    auto& save = namedControl<QPushButton>(controls, QStringLiteral("btnSave"));
    auto lock = std::make_unique<FileLock>(gblSettingsFile + QStringLiteral(".lock"), 0);
    ASSERT_TRUE(lock->isHeld());

    level.setCurrentIndex(2); // above
    save.click();
    level.setCurrentIndex(0); // below: the other system too
    save.click();
    EXPECT_TRUE(restarts.isEmpty()) << "the Save's own event is still running";
    EXPECT_EQ(fLevelOnDisk(), QStringLiteral("1")) << "written past the lock";

    lock.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !restarts.isEmpty(); }, 10000));
    QCoreApplication::processEvents();
    ASSERT_EQ(restarts.size(), 1);
    EXPECT_EQ(restarts[0].levelOnDisk, QStringLiteral("0"));
    EXPECT_TRUE(restarts[0].formsGone);
    // The seam came back, as only a failed exec does: the program ends.
    EXPECT_EQ(programEnds, 1);
}

} // namespace
