// The preferences window among the desktop's windows: a dialog of one size for
// the window manager, the level note where window levels are missing, and a
// stored place off the monitors brought back.
#include "prefsFixture.h"

#include "framework/cForm.h"
#include "prefs/pages/windowLevelNote.h"
#include "prefs/window/loadedPrefsWindow.h"
#include "prefs/window/makeProgramPreferencesAvailable.h"
#include "settings/settingsKeyNames.h"
#include "widgets/cfMain.h"

#include <QLabel>

using PrefsDesktop = PrefsFixture;

// A tiling window manager floats a dialog whose smallest and largest sizes are
// its size, at that size; with corner resizing on any size goes.
TEST_F(PrefsDesktop, ADialogWhoseSizeHintsHoldItsSizeWhileCornerResizingIsOff) {
    useSettings("lastSelectedTab=general\r\n");
    PlanetPrefs& prefs = load();
    prefs.show();
    EXPECT_TRUE(doubles.desktopWindows->dialogs.contains(&prefs));
    EXPECT_EQ(prefs.Width(), 9090); // 606 pixels with the frame
    EXPECT_EQ(prefs.minimumSize(), prefs.size());
    EXPECT_EQ(prefs.maximumSize(), prefs.size());
    control<QCheckBox>("chkEnableResizing").click();
    EXPECT_EQ(prefs.minimumSize(), QSize(0, 0));
    EXPECT_EQ(prefs.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    control<QCheckBox>("chkEnableResizing").click(); // off again: a fresh window
    PlanetPrefs& rebuilt = prefsForm();
    EXPECT_EQ(rebuilt.minimumSize(), rebuilt.size());
    EXPECT_EQ(rebuilt.maximumSize(), rebuilt.size());
}

TEST_F(PrefsDesktop, TheLevelNoteSaysWhenTheDesktopHasNoWindowLevelsAndTheLevelStillStores) {
    for (const bool supported : {true, false}) {
        SCOPED_TRACE(supported);
        doubles.desktopWindows->levelsSupported = supported;
        load();
        const QString note = control<QLabel>("cmbWindowLevelNote").text();
        EXPECT_TRUE(note.startsWith(QStringLiteral("This setting controls the relative layering")));
        EXPECT_EQ(note.endsWith(QLatin1String(WINDOW_LEVELS_UNSUPPORTED)), !supported);
        control<QComboBox>("cmbWindowLevel").setCurrentIndex(supported ? 2 : 0);
        control<QPushButton>("btnSave").click();
        EXPECT_EQ(storedSetting(KEY_WINDOW_LEVEL),
                  supported ? QStringLiteral("2") : QStringLiteral("0"));
        unloadPrefsForm();
    }
}

// Two monitors side by side, the left one primary: a place on the right-hand
// one stays; one beyond the desktop comes back by the planet's rule.
TEST_F(PrefsDesktop, AStoredPlaceOffTheMonitorsComesBackOnScreen) {
    installLoadedPrefsWindow();
    doubles.screenMetrics->monitors = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080)};
    const struct {
        int storedPx;
        int placedPx;
    } cases[] = {{2500, 2500}, {3900, 1770}, {1000, 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storedPx);
        useSettings(QByteArray("formXPos=") + QByteArray::number(c.storedPx * 15) +
                    "\r\nformYPos=1500\r\nfirstTimeRun=false\r\n");
        fMain->planetForm()->Move(100, 0);
        makeProgramPreferencesAvailable();
        EXPECT_NEAR(prefsForm().Left(), c.placedPx * 15, 15);
        EXPECT_NEAR(prefsForm().Top(), 1500, 15);
        unloadPrefsForm();
    }
}
