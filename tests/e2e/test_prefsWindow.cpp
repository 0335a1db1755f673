// The preferences window as a user meets it on a real X server: opened from
// the menu and by a first run, a tab chosen with the mouse, Save, Close, the
// size slider acting on the planet at once, a wheel resize Save keeps, and what
// Save stored coming back in a new process.
#include "../everyKeyChanged.h"
#include "planetRun.h"
#include "prefsWindowPlaces.h"
#include "screenWait.h"
#include "sessionTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace e2e;

namespace {
// Points in the window's inner area.
const QPoint GENERAL_SAVE = fTwips(5980 + 660, 4722 + 180);
const QPoint GENERAL_CLOSE = fTwips(7350 + 660, 4722 + 180);
const QPoint SOUNDS_ICON = fTwips(3315 + 460, -15 + 525);
const QPoint CONFIG_ICON = fTwips(1215 + 465, -15 + 525);
const QPoint GENERAL_ICON = fTwips(240 + 465, -15 + 525);
// The box of "Run this widget at Login" on the General page.
const QPoint STARTUP_BOX = fTwips(240 + 60 + 2700 + 120, 1150 + 270 + 1320 + 150);
// The right of the size slider's track on the Configuration page.
const QPoint SIZE_SLIDER_RIGHT = fTwips(240 + 60 + 2700 + 5150, 1150 + 270 + 120 + 210);

// Whether the program refuses this build for a start-at-login entry: a file or
// folder on its way that someone other than its owner and root may change (a
// clone under /tmp, say).
bool fOthersMayChangeOnTheWay(const QString& program) {
    for (QString path = QFileInfo(program).canonicalFilePath(); !path.isEmpty();) {
        struct stat st {};
        if (::stat(QFile::encodeName(path).constData(), &st) != 0 ||
            (st.st_mode & (S_IWGRP | S_IWOTH)) != 0 ||
            (st.st_uid != 0 && st.st_uid != ::getuid())) {
            return true;
        }
        const QString parent = QFileInfo(path).path();
        path = parent == path ? QString() : parent;
    }
    return false;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Pixels of the shot inside area that differ from the background colour.
int fPlanetPixels(const QImage& shot, const QRect& area) {
    const QRgb background = shot.pixel(area.bottomRight());
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += shot.pixel(x, y) != background;
        }
    }
    return count;
}
} // namespace

class PrefsE2e : public SessionTest {
protected:
    QPoint innerOrigin(const QString& window) const { return session.innerOrigin(window); }
    bool clickIn(const QString& window, QPoint at) const {
        return session.clickOn(window, innerOrigin(window) + at);
    }
    // Clicks aim at points of its inner area, so only once it stays put.
    QString prefsWindow() const { return session.waitForSettledWindowNamed(PREFS_TITLE); }
    // Right-clicks the planet at a point, then takes the menu's second entry:
    // Widget Preferences.
    bool openPrefsFromMenu(const PlanetRun& planet, QPoint at) const {
        return session.chooseFromMenu(
            planet.process()->processId(), at,
            {QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
    }
};

TEST_F(PrefsE2e, AFirstRunOpensItAndATabIconChosenIsStoredAtOnce) {
    PlanetRun planet(session, prefsFirstRun());
    ASSERT_TRUE(planet.started());
    const QString window = prefsWindow();
    ASSERT_FALSE(window.isEmpty()) << "the first run opened no preferences window";
    EXPECT_EQ(planet.storedValue(QStringLiteral("lastSelectedTab")), QStringLiteral("general"));
    // One click each, back and forth: to a tab never shown, then to tabs shown before.
    const struct {
        QPoint icon;
        const char* tab;
    } clicks[] = {{SOUNDS_ICON, "sounds"},
                  {GENERAL_ICON, "general"},
                  {SOUNDS_ICON, "sounds"},
                  {GENERAL_ICON, "general"}};
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.tab);
        ASSERT_TRUE(clickIn(window, c.icon));
        EXPECT_TRUE(waitUntil([&] {
            return planet.storedValue(QStringLiteral("lastSelectedTab")) == QLatin1String(c.tab);
        }));
    }
}

TEST_F(PrefsE2e, TheMenuOpensIt) {
    PlanetRun planet(session,
                     {QStringLiteral("firstTimeRun=false"), QStringLiteral("maximiseFormX=0"),
                      QStringLiteral("maximiseFormY=0"), QStringLiteral("gaugeSize=50")});
    ASSERT_TRUE(planet.started());
    EXPECT_TRUE(session.waitForWindowNamed(PREFS_TITLE, 1000).isEmpty()); // loaded, not shown
    ASSERT_TRUE(openPrefsFromMenu(planet, {150, 150}));
    EXPECT_FALSE(prefsWindow().isEmpty());
}

TEST_F(PrefsE2e, SaveWritesTheKeysAndTheAutostartEntryAndCloseStoresThePlace) {
    PlanetRun planet(session, prefsFirstRun() << QStringLiteral("; mine"));
    ASSERT_TRUE(planet.started());
    const QString window = prefsWindow();
    ASSERT_FALSE(window.isEmpty());
    // Keys start-up does not write: found after the click, Save wrote them.
    for (const char* key :
         {"enableTooltips", "planetSelection", "startup", "defaultEditor", "debug"}) {
        ASSERT_TRUE(planet.storedValue(QLatin1String(key)).isNull()) << key;
    }
    ASSERT_TRUE(clickIn(window, GENERAL_SAVE));
    const QString entry = planet.configDir() + QStringLiteral("/autostart/planetWidget.desktop");
    EXPECT_TRUE(waitUntil([&] { return !planet.storedValue(QStringLiteral("debug")).isNull(); }));
    for (const char* key : {"enableTooltips", "gaugeSize", "planetSelection", "startup",
                            "defaultEditor", "maximiseFormY"}) {
        EXPECT_FALSE(planet.storedValue(QLatin1String(key)).isNull()) << key;
    }
    EXPECT_EQ(planet.storedValue(QStringLiteral("gaugeSize")), QStringLiteral("50"));
    EXPECT_TRUE(fileBytes(planet.settingsPath()).contains("; mine\n"));
    if (fOthersMayChangeOnTheWay(QStringLiteral(PLANET_EXE))) {
        // Refused, and said in a box once the keys are stored; Return closes it.
        ASSERT_FALSE(session.waitForWindowNamed(QStringLiteral("planet")).isEmpty())
            << "the refused entry was not said";
        EXPECT_FALSE(QFile::exists(entry));
        session.pressKeys({QStringLiteral("Return")});
        ASSERT_TRUE(waitUntil(
            [&] { return session.waitForWindowNamed(QStringLiteral("planet"), 200).isEmpty(); }));
    } else {
        ASSERT_TRUE(waitUntil([&] { return QFile::exists(entry); }));
        EXPECT_TRUE(fileBytes(entry).contains("Exec=\"" PLANET_EXE "\"\n"))
            << fileBytes(entry).data();
        EXPECT_FALSE(fileBytes(entry).contains("Hidden=true"));
    }

    session.run(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), window,
                                            QStringLiteral("300"), QStringLiteral("200")});
    ASSERT_TRUE(waitUntil([&] { return innerOrigin(window).x() > 290; }));
    ASSERT_TRUE(clickIn(window, GENERAL_CLOSE));
    ASSERT_TRUE(waitUntil([&] { return session.waitForWindowNamed(PREFS_TITLE, 200).isEmpty(); }));
    const int storedX = planet.storedValue(QStringLiteral("formXPos")).toInt();
    EXPECT_TRUE(waitUntil([&] {
        return std::abs(planet.storedValue(QStringLiteral("formXPos")).toInt() - 300 * 15) <=
               30 * 15;
    })) << storedX;
    EXPECT_EQ(planet.process()->state(), QProcess::Running);
}

// Another program (a second planet, an editor, a sync tool) changes the file
// while the window is open; the user changes one unrelated box and saves.
TEST_F(PrefsE2e, SaveKeepsWhatAnotherProgramChangedInTheFileMeanwhile) {
    PlanetRun planet(session, prefsFirstRun({QStringLiteral("startup=1")}));
    ASSERT_TRUE(planet.started());
    const QString window = prefsWindow();
    ASSERT_FALSE(window.isEmpty());

    const QString replacement = planet.settingsPath() + QStringLiteral(".other");
    QFile other(replacement);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write(fileBytes(planet.settingsPath()) +
                "opacity=40\ndefaultEditor=/other/program/choice\n");
    other.close();
    // Replaced as an editor saves it, by a rename over it.
    ASSERT_EQ(std::rename(QFile::encodeName(replacement).constData(),
                          QFile::encodeName(planet.settingsPath()).constData()),
              0);

    ASSERT_TRUE(clickIn(window, STARTUP_BOX));
    ASSERT_TRUE(clickIn(window, GENERAL_SAVE));
    ASSERT_TRUE(waitUntil([&] { return planet.storedValue(QStringLiteral("startup")) == "0"; }));
    EXPECT_EQ(planet.storedValue(QStringLiteral("opacity")), QStringLiteral("40"));
    EXPECT_EQ(planet.storedValue(QStringLiteral("defaultEditor")),
              QStringLiteral("/other/program/choice"));
    EXPECT_EQ(planet.storedValue(QStringLiteral("gaugeSize")), QStringLiteral("50"));
}

TEST_F(PrefsE2e, TheSizeSliderGrowsThePlanetAtOnce) {
    PlanetRun planet(session, prefsFirstRun());
    ASSERT_TRUE(planet.started());
    const QString window = prefsWindow();
    ASSERT_FALSE(window.isEmpty());
    const QRect planetArea(0, 0, 900, 1080); // the window sits right of this
    // The planet as painted once the screen has settled, not mid-paint.
    const QImage settled = settledScreen(session, testFile("a.png"), [&](const QImage& shot) {
        return fPlanetPixels(shot, planetArea) > 1000;
    });
    ASSERT_FALSE(settled.isNull()) << "the planet never showed";
    const int before = fPlanetPixels(settled, planetArea);
    ASSERT_TRUE(clickIn(window, CONFIG_ICON));
    ASSERT_TRUE(waitUntil([&] {
        return planet.storedValue(QStringLiteral("lastSelectedTab")) == QStringLiteral("config");
    }));
    // A click gives the slider the focus; End takes it to its largest size,
    // once the window manager has handed the window the keyboard.
    ASSERT_TRUE(clickIn(window, SIZE_SLIDER_RIGHT));
    ASSERT_TRUE(session.waitForFocus(planet.process()->processId()));
    session.xdotool({QStringLiteral("key"), QStringLiteral("End")});
    int after = 0;
    EXPECT_TRUE(waitUntil(
        [&] {
            after = fPlanetPixels(session.screenshot(testFile("b.png")), planetArea);
            return after > before * 1.2;
        },
        SCREEN_DEADLINE_MS))
        << before << " -> " << after;
    EXPECT_EQ(planet.storedValue(QStringLiteral("gaugeSize")), QStringLiteral("50")); // until Save
}

TEST_F(PrefsE2e, ACtrlWheelResizeMadeWhileTheWindowIsLoadedSurvivesSave) {
    PlanetRun planet(session,
                     {QStringLiteral("firstTimeRun=false"), QStringLiteral("maximiseFormX=0"),
                      QStringLiteral("maximiseFormY=0"), QStringLiteral("gaugeSize=25"),
                      QStringLiteral("formXPos=15000"), QStringLiteral("formYPos=3000"),
                      QStringLiteral("startup=0")}); // no start-at-login box over the planet
    ASSERT_TRUE(planet.started());
    const QRect planetArea(0, 0, 900, 1080);
    const auto pixels = [&](const char* name) {
        return fPlanetPixels(session.screenshot(dir.filePath(QLatin1String(name))), planetArea);
    };
    int before = 0;
    ASSERT_TRUE(waitUntil([&] { return (before = pixels("a.png")) > 500; }));
    // Five notches towards the user grow it (the stored direction is "down"),
    // while the window start-up loaded hidden holds the old size.
    ASSERT_TRUE(session.wheel({75, 80}, -5, {QStringLiteral("ctrl")}));
    int grown = 0;
    ASSERT_TRUE(waitUntil([&] { return (grown = pixels("b.png")) > before * 3 / 2; }))
        << before << " -> " << grown;

    ASSERT_TRUE(openPrefsFromMenu(planet, {75, 80}));
    const QString window = prefsWindow();
    ASSERT_FALSE(window.isEmpty());
    ASSERT_EQ(planet.storedValue(QStringLiteral("gaugeSize")), QStringLiteral("25"));
    ASSERT_TRUE(clickIn(window, GENERAL_SAVE));
    // At least 2 % a notch (a notch may scroll several lines).
    EXPECT_TRUE(waitUntil([&] {
        return planet.storedValue(QStringLiteral("gaugeSize")).toInt() >= 25 + 5 * 2;
    })) << planet.storedValue(QStringLiteral("gaugeSize")).toStdString();
    EXPECT_TRUE(holdsFor([&] { return pixels("c.png") > before * 3 / 2; }, 1500))
        << "Save shrank the planet back";
}

TEST_F(PrefsE2e, WhatSaveStoredShowsInTheControlsAndOnTheWidgetOfANewProcess) {
    // Every key Save writes holds a value other than its default, but for what
    // this run places itself: the planet in the corner, and the window on the
    // General page, where Save is clicked.
    const QStringList placedHere{QStringLiteral("maximiseFormX"), QStringLiteral("maximiseFormY"),
                                 QStringLiteral("lastSelectedTab")};
    QList<std::pair<const char*, const char*>> stored;
    for (const auto& setting : EVERY_KEY_CHANGED) {
        if (!placedHere.contains(QLatin1String(setting.first))) {
            stored << setting;
        }
    }
    // Blanks around "=" read as nothing; Save writes each key without them,
    // so a key written again shows Save took its value from a control.
    QStringList lines = {QStringLiteral("maximiseFormX=0"), QStringLiteral("maximiseFormY=0"),
                         QStringLiteral("formXPos=15000"), QStringLiteral("formYPos=3000")};
    for (const auto& [key, value] : stored) {
        lines << QLatin1String(key) + QStringLiteral(" = ") + QString::fromUtf8(value);
    }
    PlanetRun planet(session, lines); // a first run: the window opens
    ASSERT_TRUE(planet.started());
    const QString window = prefsWindow();
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(clickIn(window, GENERAL_SAVE));
    const auto allSaved = [&] {
        for (const auto& [key, value] : stored) {
            if (planet.storedValue(QLatin1String(key)) != QString::fromUtf8(value)) {
                return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(waitUntil(allSaved));
    for (const auto& [key, value] : stored) {
        EXPECT_EQ(planet.storedValue(QLatin1String(key)), QString::fromUtf8(value)) << key;
    }

    // On the widget: on top, in the taskbar, drawn at 60 %.
    QString widget;
    for (const QString& id : session.windowsOf(planet.process()->processId())) {
        if (session.xdotool({QStringLiteral("getwindowname"), id}).out.trimmed() != PREFS_TITLE) {
            widget = id;
        }
    }
    ASSERT_FALSE(widget.isEmpty());
    QStringList states;
    EXPECT_TRUE(waitUntil([&] {
        states = session.windowStates(widget);
        return states.contains(QStringLiteral("_NET_WM_STATE_ABOVE"));
    })) << states.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(states.contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")));
    // The picture's 570-unit box at zoom 0.6, less its transparent margin.
    int width = 0;
    EXPECT_TRUE(waitUntil([&] {
        const QImage shot = session.screenshot(testFile("w.png"));
        width = fChangedArea(shot.copy(0, 0, 900, 1080), {899, 1079}).width();
        return width > 240 && width <= 343;
    })) << width;
}
