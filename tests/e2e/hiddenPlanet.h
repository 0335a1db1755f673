#pragma once
// Hiding a running planet the way a user does, and telling from the screen
// whether it shows.
#include "planetRun.h"
#include "screenWait.h"
#include "xSession.h"

#include <QPoint>
#include <QString>
#include <QStringList>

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

// Sets key in the settings file (the one section it has), replacing its line
// or adding one, as a hand with an editor would.
bool writeSettingByHand(const QString& settingsPath, const QString& key, const QString& value);

} // namespace e2e
