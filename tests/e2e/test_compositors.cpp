// The widget in Wayland sessions, through each compositor's Xwayland: every
// compositor against every case in one table. A case a compositor cannot meet
// is expected to fail, with the reason; one that starts to pass fails the
// test too, so the table is brought up to date.
#include "clickProbe.h"
#include "compositorSession.h"
#include "planetRun.h"
#include "prefsWindowPlaces.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>
#include <utility>

using namespace e2e;

namespace {

// runCase turns each case into one check. kTable pairs every case with every compositor.
enum class Case {
    StoredPosition,
    LevelsAgainstAnotherWindow,
    ClickThrough,
    DragStoresTheRealPosition,
    ClickKeepsTheStoredPosition,
    PreferencesAtTheirSize,
};

// One row is one parameterised test. name is the readable part of the test's name. When cannot is
// set, the test expects the case to fail and fails if it is met.
struct Row {
    Compositor compositor;
    Case check;
    const char* name;
    const char* cannot; // why the compositor cannot meet it; nullptr: it does
};

// The reasons are printed after "because it", so each one reads as the end of that sentence.
const char* const PLACES_ITSELF = "places its X windows itself (a floating one centred)";
const char* const NO_LEVELS = "its window manager offers no _NET_WM_STATE_ABOVE / BELOW";

// Twenty-four rows: six cases for each of four compositors. A row's name is joined to its
// compositor's name in the gtest name, so within a compositor each name must be unique and use
// only letters.
const Row kTable[] = {
    {Compositor::Mutter, Case::StoredPosition, "StoredPosition", nullptr},
    {Compositor::Mutter, Case::LevelsAgainstAnotherWindow, "Levels", nullptr},
    {Compositor::Mutter, Case::ClickThrough, "ClickThrough", nullptr},
    {Compositor::Mutter, Case::DragStoresTheRealPosition, "DragStoresRealPosition", nullptr},
    {Compositor::Mutter, Case::ClickKeepsTheStoredPosition, "ClickKeepsStoredPosition", nullptr},
    {Compositor::Mutter, Case::PreferencesAtTheirSize, "PreferencesSize", nullptr},
    {Compositor::Kwin, Case::StoredPosition, "StoredPosition", nullptr},
    {Compositor::Kwin, Case::LevelsAgainstAnotherWindow, "Levels", nullptr},
    {Compositor::Kwin, Case::ClickThrough, "ClickThrough", nullptr},
    {Compositor::Kwin, Case::DragStoresTheRealPosition, "DragStoresRealPosition", nullptr},
    {Compositor::Kwin, Case::ClickKeepsTheStoredPosition, "ClickKeepsStoredPosition", nullptr},
    {Compositor::Kwin, Case::PreferencesAtTheirSize, "PreferencesSize", nullptr},
    {Compositor::Sway, Case::StoredPosition, "StoredPosition", PLACES_ITSELF},
    {Compositor::Sway, Case::LevelsAgainstAnotherWindow, "Levels", NO_LEVELS},
    {Compositor::Sway, Case::ClickThrough, "ClickThrough", nullptr},
    {Compositor::Sway, Case::DragStoresTheRealPosition, "DragStoresRealPosition", nullptr},
    {Compositor::Sway, Case::ClickKeepsTheStoredPosition, "ClickKeepsStoredPosition", nullptr},
    {Compositor::Sway, Case::PreferencesAtTheirSize, "PreferencesSize", nullptr},
    {Compositor::Labwc, Case::StoredPosition, "StoredPosition", nullptr},
    {Compositor::Labwc, Case::LevelsAgainstAnotherWindow, "Levels", NO_LEVELS},
    {Compositor::Labwc, Case::ClickThrough, "ClickThrough", nullptr},
    {Compositor::Labwc, Case::DragStoresTheRealPosition, "DragStoresRealPosition", nullptr},
    {Compositor::Labwc, Case::ClickKeepsTheStoredPosition, "ClickKeepsStoredPosition", nullptr},
    {Compositor::Labwc, Case::PreferencesAtTheirSize, "PreferencesSize", nullptr},
};

// How gtest names a row (the test's name would otherwise carry its bytes).
void PrintTo(const Row& row, std::ostream* os) {
    *os << fCompositorName(row.compositor).toStdString() << ' ' << row.name;
}

// The position written into settings before each start. The cases check that the window appears
// here and that a click leaves these values as they are.
constexpr int STORED_X = 300;
constexpr int STORED_Y = 200;
// A point on the painted planet, from the window's corner, at gaugeSize 50.
const QPoint ON_THE_PLANET(150, 150);

// firstTimeRun=false must stay first. preferencesAtTheirSize drops it with mid(1) and puts
// firstTimeRun=true in its place.
QStringList planetSettings(const QStringList& more = {}) {
    return QStringList{QStringLiteral("firstTimeRun=false"), QStringLiteral("gaugeSize=50"),
                       QStringLiteral("maximiseFormX=%1").arg(STORED_X),
                       QStringLiteral("maximiseFormY=%1").arg(STORED_Y)} +
           more;
}

// A coordinate as the program writes it: a blank before one that is not negative.
QString fWritten(int value) {
    // For example, 300 gives " 300" and -5 gives "-5".
    return (value >= 0 ? QStringLiteral(" ") : QString()) + QString::number(value);
}

QString fText(QPoint p) {
    // For example, QPoint(300, 200) gives "300,200".
    return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
}

// Where a window is in _NET_CLIENT_LIST_STACKING, bottom first; -1 when absent.
qsizetype fStackIndex(const XSession& x, const QString& window) {
    // xprop prints the ids after '#', comma separated and in hex. An answer with no ids matches
    // nothing and gives -1.
    const QString out =
        x.run(QStringLiteral("xprop"),
              {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")})
            .out;
    const QStringList ids = out.section(QLatin1Char('#'), 1).split(QLatin1Char(','));
    for (qsizetype i = 0; i < ids.size(); ++i) {
        bool ok = false;
        // Each id is read in base 16 and compared with the window id, which is decimal. ok is
        // checked after the compare, so a field that does not parse reads as 0 and is rejected
        // only then.
        if (ids[i].trimmed().toULongLong(&ok, 16) == window.toULongLong() && ok) {
            return i;
        }
    }
    return -1;
}

QSize fInnerSize(const XSession& x, const QString& window) {
    const QString out =
        x.xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window}).out;
    // A field missing from xdotool's output captures nothing and gives 0.
    const auto w = QRegularExpression(QStringLiteral("WIDTH=(\\d+)")).match(out);
    const auto h = QRegularExpression(QStringLiteral("HEIGHT=(\\d+)")).match(out);
    return {w.captured(1).toInt(), h.captured(1).toInt()};
}

// The size the window asks for (its smallest, which is also its largest).
QSize fAskedSize(const XSession& x, const QString& window) {
    const QString out = x.run(QStringLiteral("xprop"),
                              {QStringLiteral("-id"), window, QStringLiteral("WM_NORMAL_HINTS")})
                            .out;
    // With no minimum size listed, the result is 0 x 0. That can never pass the width check above
    // 580 that uses it.
    const auto m = QRegularExpression(QStringLiteral("minimum size: (\\d+) by (\\d+)")).match(out);
    return {m.captured(1).toInt(), m.captured(2).toInt()};
}

// Where the window is once the compositor has stopped moving it (it may place
// the window after it has shown it).
QPoint fSettledPosition(const PlanetRun& planet) {
    QPoint at = planet.windowPosition();
    holdsForWithin(
        [&] {
            const QPoint now = planet.windowPosition();
            // std::exchange stores the new position and gives back the previous one. So a poll is
            // true when the window has not moved since the last poll.
            return std::exchange(at, now) == now;
        },
        1000, 8000);
    // holdsForWithin asks for 1 s without a move within 8 s. Its result is not used: the last
    // position read is returned either way.
    return at;
}

// What one case saw: whether the compositor met it, and what it showed.
struct Seen {
    bool met = false;
    QString detail;
};

Seen storedPosition(XSession& x, const QTemporaryDir&) {
    PlanetRun planet(x, planetSettings());
    if (!planet.started()) {
        return {false, QStringLiteral("no planet window")};
    }
    const QPoint at = fSettledPosition(planet);
    // Met only when the settled corner is exactly the stored 300,200.
    return {at == QPoint(STORED_X, STORED_Y), QStringLiteral("at ") + fText(at)};
}

// Level 2 stays above a window opened after it; level 0 stays below one
// opened before it.
Seen levels(XSession& x, const QTemporaryDir& dir) {
    const QStringList probeArgs{QStringLiteral("--geometry"), QStringLiteral("500x500+350+250")};
    // met starts true and is then ANDed with each half's result. detail collects words from both
    // halves.
    Seen seen{true, {}};
    {
        // This half runs in its own block. The level-2 planet is killed and the probe told to quit
        // at its end, so the second half starts without their windows.
        PlanetRun planet(x, planetSettings({QStringLiteral("windowLevel=2")}));
        ClickProbe later(x, dir.filePath(QStringLiteral("later.log")), probeArgs);
        // The stacking list runs bottom first. So above means a larger index than the probe opened
        // after the planet.
        const bool above =
            planet.started() && !later.window().isEmpty() &&
            holdsForWithin(
                [&] { return fStackIndex(x, planet.window()) > fStackIndex(x, later.window()); },
                1000, 8000);
        seen.met = above;
        seen.detail += above ? QStringLiteral("2 above; ") : QStringLiteral("2 not above; ");
        planet.process()->kill();
        planet.process()->waitForFinished(5000);
        later.command(QStringLiteral("quit"));
    }
    // Here the probe opens before the planet, the reverse of the first half.
    ClickProbe earlier(x, dir.filePath(QStringLiteral("earlier.log")), probeArgs);
    PlanetRun planet(x, planetSettings({QStringLiteral("windowLevel=0")}));
    const bool below = planet.started() && !earlier.window().isEmpty() &&
                       holdsForWithin(
                           [&] {
                               const qsizetype own = fStackIndex(x, planet.window());
                               // own >= 0 stops a missing planet window (-1) from counting as
                               // below.
                               return own >= 0 && own < fStackIndex(x, earlier.window());
                           },
                           1000, 8000);
    seen.met = seen.met && below;
    seen.detail += below ? QStringLiteral("0 below") : QStringLiteral("0 not below");
    return seen;
}

// A click inside the planet's window but beside the planet reaches the window below.
Seen clickThrough(XSession& x, const QTemporaryDir& dir) {
    // A probe the size of the screen lies under the level-2 planet and logs any press that reaches
    // it.
    ClickProbe below(x, dir.filePath(QStringLiteral("below.log")),
                     {QStringLiteral("--geometry"), QStringLiteral("1920x1080+0+0")});
    PlanetRun planet(x, planetSettings({QStringLiteral("windowLevel=2")}));
    if (!planet.started() || below.window().isEmpty()) {
        return {false, QStringLiteral("a window did not show")};
    }
    // With the window settled at 300,200, the click lands at 900,800.
    const QPoint beside = fSettledPosition(planet) + QPoint(600, 600);
    // Until the planet has painted, its whole window takes the clicks.
    if (!x.clickOn(below.window(), beside)) {
        return {false, QStringLiteral("the window below never took input at ") + fText(beside)};
    }
    const QStringList presses = below.presses(1);
    // The probe logs presses as "x y button". So the click at 900,800 must log a line that starts
    // with "900 800".
    const bool met =
        !presses.isEmpty() &&
        presses.first().startsWith(fText(beside).replace(QLatin1Char(','), QLatin1Char(' ')));
    return {met, QStringLiteral("clicked ") + fText(beside) + QStringLiteral(", below saw ") +
                     presses.join(QLatin1Char('|'))};
}

// Whatever the compositor did with the drag, the program wrote down where the
// window is (in its own hand: a blank before a positive number).
Seen dragStoresTheRealPosition(XSession& x, const QTemporaryDir&) {
    PlanetRun planet(x, planetSettings());
    if (!planet.started()) {
        return {false, QStringLiteral("no planet window")};
    }
    // The press must land on the painted planet, which takes input, and not on the space beside
    // it.
    const QPoint from = fSettledPosition(planet) + ON_THE_PLANET;
    if (!x.waitForInputAt(planet.window(), from)) {
        return {false, QStringLiteral("the planet never took input at ") + fText(from)};
    }
    // Moves 300 right and 200 down. The compositor may put the window somewhere else, so the check
    // compares the stored values with the real position and not with the drag's end.
    x.drag(from, from + QPoint(300, 200));
    QPoint at;
    QString stored;
    const bool met = waitUntil([&] {
        at = planet.windowPosition();
        stored = planet.storedValue(QStringLiteral("maximiseFormX")) + QLatin1Char(',') +
                 planet.storedValue(QStringLiteral("maximiseFormY"));
        // For example, a window at 600,400 must be stored as " 600" and " 400", joined here as "
        // 600, 400".
        return stored == fWritten(at.x()) + QLatin1Char(',') + fWritten(at.y());
    });
    return {met, QStringLiteral("window at ") + fText(at) + QStringLiteral(", stored ") + stored};
}

Seen clickKeepsTheStoredPosition(XSession& x, const QTemporaryDir&) {
    PlanetRun planet(x, planetSettings());
    if (!planet.started()) {
        return {false, QStringLiteral("no planet window")};
    }
    const QPoint at = fSettledPosition(planet);
    if (!x.clickOn(planet.window(), at + ON_THE_PLANET)) {
        return {false,
                QStringLiteral("the planet never took input at ") + fText(at + ON_THE_PLANET)};
    }
    QString stored;
    const bool met = holdsFor(
        [&] {
            stored = planet.storedValue(QStringLiteral("maximiseFormX")) + QLatin1Char(',') +
                     planet.storedValue(QStringLiteral("maximiseFormY"));
            // Blanks are stripped, so the written " 300, 200" equals "300,200". The values must
            // stay so for 1.5 s after the click.
            return stored.remove(QLatin1Char(' ')) == fText({STORED_X, STORED_Y});
        },
        1500);
    return {met, QStringLiteral("window at ") + fText(at) + QStringLiteral(", stored ") + stored};
}

// A first start opens the preferences window, which must not be tiled.
Seen preferencesAtTheirSize(XSession& x, const QTemporaryDir&) {
    // Puts firstTimeRun=true in place of the leading firstTimeRun=false and keeps the other
    // settings.
    PlanetRun planet(x, QStringList{QStringLiteral("firstTimeRun=true")} + planetSettings().mid(1));
    const QString prefs = x.waitForWindowNamed(PREFS_TITLE, 20000);
    if (prefs.isEmpty()) {
        return {false, QStringLiteral("no preferences window")};
    }
    QSize size;
    QSize asked;
    // Met when the inner size equals the asked minimum and the width is above 580 and at most 606.
    // A tiling manager that resizes the window breaks the equality.
    const bool met = waitUntil([&] {
        size = fInnerSize(x, prefs);
        asked = fAskedSize(x, prefs);
        // 606 x 352 with the frame; the frame differs between managers.
        return size == asked && size.width() > 580 && size.width() <= 606;
    });
    return {met, QStringLiteral("%1 x %2, asked for %3 x %4")
                     .arg(size.width())
                     .arg(size.height())
                     .arg(asked.width())
                     .arg(asked.height())};
}

Seen runCase(Case check, XSession& x, const QTemporaryDir& dir) {
    switch (check) {
    case Case::StoredPosition:
        return storedPosition(x, dir);
    case Case::LevelsAgainstAnotherWindow:
        return levels(x, dir);
    case Case::ClickThrough:
        return clickThrough(x, dir);
    case Case::DragStoresTheRealPosition:
        return dragStoresTheRealPosition(x, dir);
    case Case::ClickKeepsTheStoredPosition:
        return clickKeepsTheStoredPosition(x, dir);
    case Case::PreferencesAtTheirSize:
        return preferencesAtTheirSize(x, dir);
    }
    // Reached only for a value outside the enum. It gives a Seen that is not met.
    return {};
}

} // namespace

class Compositors : public ::testing::TestWithParam<Row> {};

// Skipped when the compositor is unavailable here, with its error as the reason. Otherwise the
// case runs on that compositor's X server. It must be met exactly when the row gives no reason in
// cannot.
TEST_P(Compositors, MeetTheCasesTheyCan) {
    const Row& row = GetParam();
    CompositorSession compositor(row.compositor);
    if (compositor.unavailable()) {
        GTEST_SKIP() << compositor.error().toStdString();
    }
    ASSERT_TRUE(compositor.isReady()) << compositor.error().toStdString();
    // Each test gets its own folder for probe logs, so logs from different rows never mix.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Seen seen = runCase(row.check, compositor.x(), dir);
    if (row.cannot) {
        EXPECT_FALSE(seen.met) << "now met (" << seen.detail.toStdString()
                               << "): the table says it cannot because it " << row.cannot;
    } else {
        EXPECT_TRUE(seen.met) << seen.detail.toStdString();
    }
    // Printed for every row, met or not, so a run shows the whole table as it stands.
    std::cout << fCompositorName(row.compositor).toStdString() << " " << row.name << ": "
              << (seen.met ? "met" : "not met") << " (" << seen.detail.toStdString() << ")\n";
}

// Each test is named by joining the compositor's name and the row's name with an underscore.
INSTANTIATE_TEST_SUITE_P(Table, Compositors, ::testing::ValuesIn(kTable),
                         [](const ::testing::TestParamInfo<Row>& param) {
                             return fCompositorName(param.param.compositor).toStdString() + "_" +
                                    param.param.name;
                         });
