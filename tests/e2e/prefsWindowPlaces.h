#pragma once
// The preferences window as the end-to-end tests meet it: its title, points in
// its inner area from their designed twips, and a first run that opens it.
#include <QPoint>
#include <QString>
#include <QStringList>

namespace e2e {

inline const QString PREFS_TITLE = QStringLiteral("Ovra Preferences");
inline constexpr int TWIPS_PER_PIXEL = 15; // the session's screen is 96 dpi

constexpr QPoint fTwips(int x, int y) {
    return {x / TWIPS_PER_PIXEL, y / TWIPS_PER_PIXEL};
}

// A first run, so the window opens by itself: the planet at half size in the
// screen's corner, the window placed away from it; more settings after those.
inline QStringList prefsFirstRun(const QStringList& more = {}) {
    return QStringList{QStringLiteral("maximiseFormX=0"), QStringLiteral("maximiseFormY=0"),
                       QStringLiteral("gaugeSize=50"), QStringLiteral("formXPos=15000"),
                       QStringLiteral("formYPos=3000")} +
           more;
}

} // namespace e2e
