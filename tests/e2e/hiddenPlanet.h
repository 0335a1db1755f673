#pragma once
// Hiding a running planet the way a user does, and telling from the screen
// whether it shows.
#include "planetRun.h"
#include "screenWait.h"
#include "xSession.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace e2e {

// A planet at half size in the screen's top-left corner, past the first run,
// that stays hidden for an hour once hidden.
QStringList cornerPlanetSettings();
// A point on that planet.
inline const QPoint ON_CORNER_PLANET(150, 150);

// Does the screen show anything besides the empty desktop within timeoutMs?
bool planetShows(const XSession& session, const QString& shotPath,
                 int timeoutMs = SCREEN_DEADLINE_MS);
// Does it show the empty desktop alone within timeoutMs?
bool planetGone(const XSession& session, const QString& shotPath,
                int timeoutMs = SCREEN_DEADLINE_MS);

// Right-click at the point, choose Hide Widget from the menu; true once the
// file says the widget is hidden and the screen no longer shows it.
bool hideThroughTheMenu(const XSession& session, const PlanetRun& planet, QPoint at,
                        const QString& shotPath);

// The window ids of the process that are mapped (onlyVisible) or that exist at all.
QStringList windowsOf(const XSession& session, qint64 pid, bool onlyVisible);

// Sets key in the settings file (the one section it has), replacing its line
// or adding one, as a hand with an editor would.
bool writeSettingByHand(const QString& settingsPath, const QString& key, const QString& value);

// A private X session and a folder for its screenshots, for one test.
class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(session.isReady()) << session.error().toStdString();
    }
    QString shot(const char* name) const { return dir.filePath(QLatin1String(name)); }

    QTemporaryDir dir;
    XSession session;
};

} // namespace e2e
