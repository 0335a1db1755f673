// The preferences window among the desktop's windows: a dialog of one size for
// the window manager, and the level note where window levels are missing.
#include "prefsFixture.h"

#include "framework/cForm.h"
#include "prefs/pages/windowLevelNote.h"
#include "settings/settingsKeyNames.h"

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
