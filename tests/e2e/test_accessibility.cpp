// The preferences window as a screen reader reads it over AT-SPI: the program
// joins a private accessibility bus, and a script with the same library the
// reader uses lists the page tabs, the controls without a name and the labels
// tied to controls; Ctrl+Tab then moves the selected tab there too.
#include "atspiBus.h"
#include "planetRun.h"
#include "prefsWindowPlaces.h"
#include "sessionTest.h"

#include <gtest/gtest.h>

using namespace e2e;

namespace {

QStringList fLinesStarting(const QStringList& lines, const QString& kind) {
    QStringList found;
    for (const QString& line : lines) {
        if (line.startsWith(kind + QLatin1Char('\t'))) {
            found << line.mid(kind.size() + 1);
        }
    }
    return found;
}

// The name of the selected tab in a view, empty when none is.
QString fSelectedTab(const QStringList& lines) {
    for (const QString& tab : fLinesStarting(lines, QStringLiteral("tab"))) {
        const QStringList fields = tab.split(QLatin1Char('\t'));
        if (fields.size() == 3 && fields[2] == QLatin1String("1")) {
            return fields[0];
        }
    }
    return {};
}
} // namespace

using AccessibilityE2e = SessionTest;

TEST_F(AccessibilityE2e, AReaderSeesEightPageTabsNamedLabelledControlsAndCtrlTabMovesTheTab) {
    AtspiBus bus(session);
    ASSERT_TRUE(bus.isReady()) << bus.error().toStdString();
    // A first run opens the window, here at the Configuration tab. No size is
    // stored: Save is seen writing one.
    PlanetRun planet(session,
                     {QStringLiteral("maximiseFormX=0"), QStringLiteral("maximiseFormY=0"),
                      QStringLiteral("formXPos=15000"), QStringLiteral("formYPos=3000"),
                      QStringLiteral("lastSelectedTab=config"),
                      // Save would say that a build under a folder others may
                      // write cannot start at login, in a box over the window.
                      QStringLiteral("startup=0")},
                     {}, bus.environment());
    ASSERT_TRUE(planet.started());
    const QString window = session.waitForWindowNamed(PREFS_TITLE, 15000);
    ASSERT_FALSE(window.isEmpty());

    QStringList tree;
    ASSERT_TRUE(waitUntil(
        [&] {
            tree = bus.view(QStringLiteral("tree"));
            return fLinesStarting(tree, QStringLiteral("tab")).size() == 8;
        },
        40000))
        << bus.lastError().toStdString();
    EXPECT_EQ(fLinesStarting(tree, QStringLiteral("tab")),
              (QStringList{"General\tGeneral\t0", "Config.\tConfiguration\t1", "Fonts\tFonts\t0",
                           "Sounds\tSounds\t0", "Position\tPosition\t0",
                           "Development\tDevelopment\t0", "Window\tWindow\t0", "About\tAbout\t0"}));
    EXPECT_EQ(fLinesStarting(tree, QStringLiteral("unnamed")), QStringList{});
    const QStringList labelled = fLinesStarting(tree, QStringLiteral("labelled"));
    for (const char* pair : {"Gauge Size\tGauge Size :", "Mouse Wheel Resize\tMouse Wheel Resize :",
                             "Window Level\tWindow Level :", "Opacity\tOpacity:"}) {
        EXPECT_TRUE(labelled.contains(QString::fromUtf8(pair))) << pair;
    }
    EXPECT_TRUE(
        fLinesStarting(tree, QStringLiteral("window"))
            .contains(QStringLiteral("planet\tUse CTRL+mouse scrollwheel up/down to resize.")));

    ASSERT_TRUE(
        session.xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window})
            .finished);
    const struct {
        const char* keys;
        const char* tab;
        const char* stored;
    } steps[] = {{"ctrl+Tab", "Fonts", "fonts"}, {"ctrl+shift+Tab", "Config.", "config"}};
    for (const auto& step : steps) {
        ASSERT_TRUE(
            session.xdotool({QStringLiteral("key"), QString::fromUtf8(step.keys)}).finished);
        EXPECT_TRUE(waitUntil(
            [&] { return fSelectedTab(bus.view(QStringLiteral("selected"))) == step.tab; }, 20000))
            << step.keys;
        EXPECT_EQ(planet.storedValue(QStringLiteral("lastSelectedTab")),
                  QString::fromUtf8(step.stored));
    }
    // The button row's mnemonics still answer beside the new keys.
    ASSERT_TRUE(planet.storedValue(QStringLiteral("gaugeSize")).isNull());
    ASSERT_TRUE(session.xdotool({QStringLiteral("key"), QStringLiteral("alt+s")}).finished);
    EXPECT_TRUE(
        waitUntil([&] { return !planet.storedValue(QStringLiteral("gaugeSize")).isNull(); }, 10000))
        << "Alt+S saved";
    ASSERT_TRUE(session.xdotool({QStringLiteral("key"), QStringLiteral("Escape")}).finished);
    EXPECT_TRUE(
        waitUntil([&] { return session.waitForWindowNamed(PREFS_TITLE, 200).isEmpty(); }, 10000))
        << "Escape closed the window";
}
