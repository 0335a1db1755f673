// The preferences window is loaded at start and its Save writes only what
// changed since: what the program changes of its own accord meanwhile (the
// menu's Lock, Switch Off and Hide, Ctrl + wheel, a drop) shows in the loaded
// window and is where Save starts from, so Save stores what the window shows.
#include "prefsFixture.h"

#include "framework/cForm.h"
#include "menu/menuCommands.h"
#include "settings/globals.h"
#include "settings/iniFile.h"
#include "settings/settingFlags.h"
#include "settings/settingsKeyNames.h"
#include "widgets/cfMain.h"
#include "widgets/cwPlanet.h"

namespace {

constexpr int CTRL_ONLY = 8;

class PrefsFollowsProgram : public PrefsFixture {
protected:
    // Loaded with the file's settings and saved once, so Save is off.
    void loadAndSave(const QByteArray& settings) {
        useSettings(settings + "firstTimeRun=false\r\n");
        load();
        save();
        ASSERT_FALSE(saveEnabled());
    }
    void save() { control<QPushButton>("btnSave").click(); }
};

TEST_F(PrefsFollowsProgram, AMenuChoiceShowsInTheLoadedWindowAndSaveStoresWhatTheBoxShows) {
    const struct {
        const char* command;
        void (*run)();
        const char* box;
        const char* key;
        QByteArray settings;
    } cases[] = {
        {"Lock Widget", mnuLockWidget_Click, "chkPreventDragging", KEY_PREVENT_DRAGGING,
         "preventDragging=0\r\n"},
        {"Switch Off", mnuSwitchOff_Click, "chkGaugeFunctions", KEY_GAUGE_FUNCTIONS,
         "gaugeFunctions=1\r\n"},
        {"Hide Widget", mnuHideWidget_Click, "chkWidgetHidden", KEY_WIDGET_HIDDEN,
         "hidingTime=5\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        loadAndSave(c.settings);
        auto& box = control<QCheckBox>(c.box);
        const bool before = box.isChecked();
        const auto storedAsShown = [&] {
            return storedSetting(c.key) == (box.isChecked() ? SETTING_ON : SETTING_OFF);
        };

        c.run();
        EXPECT_NE(box.isChecked(), before) << "the window still shows the choice before the menu's";
        EXPECT_FALSE(saveEnabled()) << "the menu's choice is no edit of the user's";
        // Ticked and unticked again, it shows what it showed: Save stores that.
        box.click();
        box.click();
        save();
        EXPECT_TRUE(storedAsShown()) << storedSetting(c.key).toStdString();
        // The other way, once.
        box.click();
        save();
        EXPECT_TRUE(storedAsShown()) << storedSetting(c.key).toStdString();
        unloadPrefsForm();
    }
    // The lock as the box last showed it: off again.
    EXPECT_FALSE(planetWidget->Locked());
}

// Another program changed the size in the file; then the user resized with the
// wheel, ending at the size the window loaded with. The wheel came last: Save
// keeps it, rather than taking the file's value as a change the window missed.
TEST_F(PrefsFollowsProgram, AWheelResizeIsWhereSaveStartsFrom) {
    loadAndSave("gaugeSize=50\r\n");
    sPutINISetting(PLANET_SECTION, QLatin1String(KEY_GAUGE_SIZE), QStringLiteral("70"),
                   gblSettingsFile);
    planetWidget->W_MouseWheel(CTRL_ONLY, 0, 5, 0, 0);
    planetWidget->W_MouseWheel(CTRL_ONLY, 0, -5, 0, 0);
    EXPECT_EQ(control<QSlider>("sliGaugeSize").value(), 50);
    EXPECT_FALSE(saveEnabled());
    control<QCheckBox>("chkEnableSounds").click();
    save();
    EXPECT_EQ(storedSetting(KEY_GAUGE_SIZE), QStringLiteral("50"));
    EXPECT_DOUBLE_EQ(planetWidget->Zoom(), 0.5);
}

TEST_F(PrefsFollowsProgram, ADropIsWhatSaveStoresAsThePlace) {
    loadAndSave("maximiseFormX=100\r\nmaximiseFormY=100\r\n");
    fw::cForm& form = fPlanetForm();
    form.Move(100, 100);
    doubles.desktopWindows->scriptedPosition = QPoint(300, 200);
    fMain->planetForm_MouseMove(0, 0, 10, 10);
    fMain->planetForm_MouseMove(1, 0, 210, 110);
    fMain->planetForm_MouseUp(1, 0, 210, 110);
    fMain->tmrSettle_Timer();
    ASSERT_EQ(storedSetting(KEY_MAXIMISE_FORM_X), QStringLiteral("300"));
    control<QCheckBox>("chkEnableSounds").click();
    save();
    EXPECT_EQ(storedSetting(KEY_MAXIMISE_FORM_X), QStringLiteral("300"));
    EXPECT_EQ(storedSetting(KEY_MAXIMISE_FORM_Y), QStringLiteral("200"));
}

} // namespace
