// Loading the settings into the preferences window's controls, and what the
// controls do at once when they change.
#include "prefsFixture.h"

#include "everyKeyChanged.h"

#include "framework/cForm.h"
#include "placement/frmTimer.h"
#include "settings/globals.h"
#include "settings/iniText.h"
#include "settings/settingsKeyNames.h"
#include "widgets/cfMain.h"
#include "widgets/cwPlanet.h"

#include <QLabel>
#include <QMap>

using Prefs = PrefsFixture;

// Each case loads one settings line and reads the control through shownValue. Some values come out
// changed: 47.5 shows 48, "abc" shows 5, opacity 400 shows 100, and aspectHidden -1 selects no
// item. Every load turns Save on and shows no message.
TEST_F(Prefs, LoadingPutsEachSettingInItsControlAndEnablesSave) {
    const struct {
        QByteArray settings;
        const char* control;
        QString shown; // as shownValue gives it
    } cases[] = {
        {"gaugeFunctions=0\r\n", "chkGaugeFunctions", "unchecked"},
        {"startup=1\r\n", "chkGenStartup", "checked"},
        {"showTaskbar=2\r\n", "chkShowTaskbar", "partly"},
        {"windowLevel=2\r\n", "cmbWindowLevel", "Keep on top of other windows"},
        {"windowLevel=0\r\n", "cmbWindowLevel", "Keep below all other windows"},
        {"hidingTime=5\r\n", "cmbHidingTime", "I hour"},
        {"scrollWheelDirection=0\r\n", "cmbScrollWheelDirection", "up"},
        {"aspectHidden=-1\r\n", "cmbAspectHidden", ""},
        {"gaugeSize=47.5\r\n", "sliGaugeSize", "48"},
        {"gaugeSize=abc\r\n", "sliGaugeSize", "5"},
        {"opacity=400\r\n", "sliOpacity", "100"},
        {"opacity=60\r\n", "sliOpacity", "60"},
        {"dblClickCommand=\"/usr/bin/xterm -e top\"\r\n", "txtDblClickCommand",
         "/usr/bin/xterm -e top"},
        {"landscapeHoffset=12\r\nlandscapeYoffset=34\r\n", "txtLandscapeVoffset", "34"},
        {"prefsFontSize=11\r\n", "txtPrefsFontSize", "11"},
        // Settings that match every designed value still enable Save: the editor
        // box's example text is replaced.
        {"", "txtDefaultEditor", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings.toStdString());
        useSettings(c.settings);
        load();
        EXPECT_EQ(shownValue(c.control), c.shown);
        EXPECT_TRUE(saveEnabled());
        EXPECT_TRUE(doubles.messageBox->calls.isEmpty());
        // Unloaded so that the next case builds a fresh window from its own settings.
        unloadPrefsForm();
    }
}

// Each case starts from every key changed, lays the bad values over the same keys, and writes the
// lines. The load must show exactly one error box, with the error and the tail, and still fill the
// later controls. Save with no edits must then write every stored value back as it was, the bad
// ones included.
TEST_F(Prefs, AValueAControlCannotTakeIsReportedOnceAndSaveKeepsEverySetting) {
    const QString tail =
        QStringLiteral(") in procedure adjustPrefsControls of Form planetPrefs on line 0");
    const struct {
        QList<std::pair<const char*, const char*>> bad;
        QString error;
    } cases[] = {
        {{{"scrollWheelDirection", "7"}}, "Error 380 (Invalid property value"},
        {{{"windowLevel", "99"}}, "Error 380 (Invalid property value"},
        {{{"hidingTime", "99"}}, "Error 380 (Invalid property value"},
        {{{"gaugeSize", "1e29"}}, "Error 6 (Overflow"},
        {{{"gaugeFunctions", "3"}}, "Error 380 (Invalid property value"},
        {{{"opacity", "1e12"}}, "Error 6 (Overflow"},
        {{{"prefsFontSize", "100000"}}, "Error 6 (Overflow"},
        // Two at once: still one box, and both keep their values.
        {{{"enableSounds", "5"}, {"widgetLandscape", "-4"}}, "Error 380 (Invalid property value"},
    };
    for (const auto& c : cases) {
        // A map, so a bad value replaces the same key's value from EVERY_KEY_CHANGED rather than
        // adding a second line. The lines also come out sorted by key.
        QMap<QByteArray, QByteArray> stored;
        for (const auto& [key, value] : EVERY_KEY_CHANGED) {
            stored[key] = value;
        }
        for (const auto& [key, value] : c.bad) {
            stored[key] = value;
        }
        QByteArray lines;
        for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
            lines += it.key() + '=' + it.value() + "\r\n";
        }
        SCOPED_TRACE(c.bad.front().first);
        doubles.messageBox->calls.clear();
        useSettings(lines);
        load();
        // Asserted so that calls[0] below exists.
        ASSERT_EQ(doubles.messageBox->calls.size(), 1);
        EXPECT_EQ(doubles.messageBox->calls[0].text, c.error + tail);
        // The load went on: the last control holds its stored value.
        EXPECT_EQ(control<QComboBox>("cmbHidingTime").currentIndex(),
                  stored["hidingTime"] == "3" ? 3 : -1);

        // Saving with no edits: a control that could not take its value must not lose the stored
        // value.
        control<QPushButton>("btnSave").click();
        for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
            EXPECT_EQ(storedSetting(it.key().constData()), QString::fromUtf8(it.value()))
                << it.key().constData();
        }
        unloadPrefsForm();
    }
}

// The list could not take 99. A choice the user makes afterwards is still saved, so the failed
// load does not hold the stored bad value.
TEST_F(Prefs, AControlThatCouldNotTakeItsValueSavesWhatTheUserChoosesForIt) {
    useSettings("windowLevel=99\r\n");
    load();
    control<QComboBox>("cmbWindowLevel").setCurrentIndex(0);
    control<QPushButton>("btnSave").click();
    EXPECT_EQ(storedSetting(KEY_WINDOW_LEVEL), QStringLiteral("0"));
}

// The file keeps 499 characters of a value: a box that took more would show a
// command (or path) that runs whole until the next start and then as its head.
// Whatever is typed or pasted, the box shows exactly what Save stores and the
// next start reads back.
TEST_F(Prefs, ATextBoxTakesNoMoreThanTheFileKeeps) {
    load();
    // Each box is paired with the key its text is saved under, so what is stored can be compared
    // with what the box shows.
    const std::pair<const char*, const char*> boxes[] = {
        {"txtDblClickCommand", KEY_DBL_CLICK_COMMAND},
        {"txtOpenFile", KEY_OPEN_FILE},
        {"txtDefaultEditor", KEY_DEFAULT_EDITOR},
    };
    for (const auto& [name, key] : boxes) {
        SCOPED_TRACE(name);
        auto& box = control<QLineEdit>(name);
        // Lengths one below, at and one above the limit, and 600, well past it.
        for (const qsizetype length : {INI_MAX_VALUE_LENGTH - 1, INI_MAX_VALUE_LENGTH,
                                       INI_MAX_VALUE_LENGTH + 1, qsizetype(600)}) {
            SCOPED_TRACE(length);
            box.clear();
            // "/opt/" is 5 characters, so the inserted text is exactly length characters long.
            // insert goes through the box's own input path, as typing or pasting would.
            box.insert(QStringLiteral("/opt/") + QString(length - 5, QLatin1Char('x')));
            EXPECT_EQ(box.text().size(), std::min(length, INI_MAX_VALUE_LENGTH));
            control<QPushButton>("btnSave").click();
            // Saved after each length, so the stored text must equal the box, which is at most the
            // limit.
            EXPECT_EQ(storedSetting(key), box.text());
        }
    }
}

TEST_F(Prefs, TheSlidersActOnTheWidgetAtOnce) {
    load();
    // Taken before the change, to show the slider asked for a repaint at once.
    const int refreshes = planetWidget->Widget().refreshCount();
    control<QSlider>("sliOpacity").setValue(60);
    // Opacity 60 becomes 0.6, and gblOpacity holds the text "60".
    EXPECT_DOUBLE_EQ(planetWidget->opacity(), 0.6);
    EXPECT_GT(planetWidget->Widget().refreshCount(), refreshes)
        << "shown now, not at the next paint";
    EXPECT_EQ(gblOpacity, QStringLiteral("60"));
    control<QSlider>("sliGaugeSize").setValue(150);
    // Size 150 is held at MAX_ZOOM, while 40 becomes 0.4.
    EXPECT_DOUBLE_EQ(planetWidget->Zoom(), cwPlanet::MAX_ZOOM);
    control<QSlider>("sliGaugeSize").setValue(40);
    EXPECT_DOUBLE_EQ(planetWidget->Zoom(), 0.4);
    control<QComboBox>("cmbScrollWheelDirection").setCurrentIndex(0);
    EXPECT_EQ(planetWidget->ZoomDirection(), QStringLiteral("up"));
    // Only the settings file's own key is written before Save.
    EXPECT_EQ(storedSetting(KEY_OPACITY), QString());
}

// The tick count is set to 9 beforehand to show that hiding resets it to 0. Ticking the box hides
// the widget, starts the reveal timer, and writes the global and the file key at once. Cancel does
// not undo this, and unticking in a fresh window reverses all of it.
TEST_F(Prefs, TheHidingBoxHidesStartsTheRevealAndWritesAtOnce) {
    load();
    gblRevealTicks = 9; // left over from a hiding ended by hand
    control<QCheckBox>("chkWidgetHidden").setChecked(true);
    EXPECT_TRUE(planetWidget->Hidden());
    EXPECT_TRUE(frmTimer().revealWidgetTimer.Enabled());
    EXPECT_EQ(gblRevealTicks, 0) << "each hiding counts afresh";
    EXPECT_EQ(gblWidgetHidden, QStringLiteral("1"));
    EXPECT_EQ(storedSetting(KEY_WIDGET_HIDDEN), QStringLiteral("1"));
    prefsForm().btnCancel_Click(); // closing does not undo it
    EXPECT_TRUE(planetWidget->Hidden());
    EXPECT_EQ(storedSetting(KEY_WIDGET_HIDDEN), QStringLiteral("1"));
    control<QCheckBox>("chkWidgetHidden").setChecked(false); // a fresh window
    EXPECT_FALSE(planetWidget->Hidden());
    EXPECT_FALSE(frmTimer().revealWidgetTimer.Enabled());
    EXPECT_EQ(storedSetting(KEY_WIDGET_HIDDEN), QStringLiteral("0"));
}

// Each flag box writes "1" or "0" to its global as it changes. The file key stays empty until
// Save.
TEST_F(Prefs, TheFlagBoxesSetTheirSettingsInMemoryOnly) {
    load();
    for (const auto& [box, setting] :
         {std::pair{"chkShowTaskbar", &gblShowTaskbar},
          std::pair{"chkEnableBalloonTooltips", &gblEnableBalloonTooltips},
          std::pair{"chkIgnoreMouse", &gblIgnoreMouse}}) {
        SCOPED_TRACE(box);
        control<QCheckBox>(box).setChecked(true);
        EXPECT_EQ(*setting, QStringLiteral("1"));
        control<QCheckBox>(box).setChecked(false);
        EXPECT_EQ(*setting, QStringLiteral("0"));
    }
    EXPECT_EQ(storedSetting(KEY_IGNORE_MOUSE), QString());
}

// aspectHidden 1 hides the widget in portrait, 2 in landscape, and 0 in neither. The hiding is set
// while the list loads, and Hidden() stays false, so turning the screen can show the widget again.
TEST_F(Prefs, TheAspectListHidesTheWidgetOnlyInItsOwnOrientation) {
    const struct {
        const char* orientation;
        const char* aspectHidden;
        bool hidden;
    } cases[] = {{"portrait", "1", true},
                 {"landscape", "1", false},
                 {"landscape", "2", true},
                 {"portrait", "2", false},
                 {"portrait", "0", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.orientation) + " " + c.aspectHidden);
        gblAspectRatio = QString::fromUtf8(c.orientation);
        // Reset before each load, so the previous case's hiding does not carry over.
        planetWidget->setHiddenInOrientation(false);
        useSettings(QByteArray("aspectHidden=") + c.aspectHidden + "\r\n");
        load(); // set as the list is loaded
        EXPECT_EQ(planetWidget->HiddenInOrientation(), c.hidden);
        EXPECT_FALSE(planetWidget->Hidden()) << "turning the screen can show it again";
        unloadPrefsForm();
    }
}

TEST_F(Prefs, ALockedWidgetShowsWhereItIsInTheBoxesOfTheCurrentOrientation) {
    // The form is moved before loading. With dragging prevented, the landscape boxes show this
    // position instead of the stored 5 and 6, and the portrait boxes keep their stored values.
    fMain->planetForm()->Move(321, 123);
    useSettings("preventDragging=1\r\nlandscapeHoffset=5\r\nlandscapeYoffset=6\r\n"
                "portraitHoffset=7\r\nportraitYoffset=8\r\nmaximiseFormX=99\r\n");
    load();
    EXPECT_TRUE(planetWidget->Locked());
    EXPECT_EQ(control<QLineEdit>("txtLandscapeHoffset").text(), QStringLiteral("321"));
    EXPECT_EQ(control<QLineEdit>("txtLandscapeVoffset").text(), QStringLiteral("123"));
    EXPECT_EQ(control<QLineEdit>("txtPortraitHoffset").text(), QStringLiteral("7"));
    // The tooltip shows the last sampled X from maximiseFormX, 99.
    EXPECT_EQ(control<QLineEdit>("txtLandscapeHoffset").toolTip(),
              QStringLiteral("Last Sampled Form X Horizontal Position : 99px"));
    // Unlocking unlocks the widget, sets the global to "0", and empties the landscape boxes, while
    // the portrait boxes keep their values.
    control<QCheckBox>("chkPreventDragging").setChecked(false);
    EXPECT_FALSE(planetWidget->Locked());
    EXPECT_EQ(gblPreventDragging, QStringLiteral("0"));
    EXPECT_EQ(control<QLineEdit>("txtLandscapeHoffset").text(), QString());
    EXPECT_EQ(control<QLineEdit>("txtLandscapeVoffset").text(), QString());
    EXPECT_EQ(control<QLineEdit>("txtPortraitYoffset").text(), QStringLiteral("8"));
}

// Choosing position by percent, index 1, sets the landscape list to "disabled" and greys the lists
// and the boxes. Going back to index 0 enables them again, but the list still shows "disabled".
TEST_F(Prefs, PositionByPercentGreysTheLockedListsAndTheBoxes) {
    useSettings("widgetLandscape=1\r\n");
    load();
    auto& landscape = control<QComboBox>("cmbWidgetLandscape");
    control<QComboBox>("cmbWidgetPosition").setCurrentIndex(1);
    EXPECT_EQ(landscape.currentText(), QStringLiteral("disabled"));
    EXPECT_FALSE(landscape.isEnabled());
    EXPECT_FALSE(control<QComboBox>("cmbWidgetPortrait").isEnabled());
    EXPECT_FALSE(control<QLineEdit>("txtPortraitYoffset").isEnabled());
    control<QComboBox>("cmbWidgetPosition").setCurrentIndex(0);
    EXPECT_TRUE(landscape.isEnabled());
    EXPECT_TRUE(control<QLineEdit>("txtLandscapeHoffset").isEnabled());
    EXPECT_EQ(landscape.currentText(), QStringLiteral("disabled"));
}

// With debug on, the box shows the stored path. Turning it off shows the "eg. " example and greys
// the box, its label, its note and its button. Save still stores the real path with debug 0, and
// turning debug on again brings the path back.
TEST_F(Prefs, DebugOnShowsTheEditorPathAndOffGreysTheExample) {
    useSettings("debug=1\r\ndefaultEditor=/src/planet/CMakeLists.txt\r\n");
    load();
    auto& editor = control<QLineEdit>("txtDefaultEditor");
    EXPECT_EQ(editor.text(), QStringLiteral("/src/planet/CMakeLists.txt"));
    EXPECT_TRUE(editor.isEnabled());
    control<QComboBox>("cmbDebug").setCurrentIndex(0);
    EXPECT_TRUE(editor.text().startsWith(QStringLiteral("eg. ")));
    for (const char* name : {"txtDefaultEditor", "txtDefaultEditorLabel", "btnDefaultEditor",
                             "txtDefaultEditorNote"}) {
        EXPECT_FALSE(fNamedControl(prefsForm().controls(), QString::fromUtf8(name))->isEnabled())
            << name;
    }
    // The example is never taken for the path.
    control<QPushButton>("btnSave").click();
    EXPECT_EQ(storedSetting(KEY_DEFAULT_EDITOR), QStringLiteral("/src/planet/CMakeLists.txt"));
    EXPECT_EQ(storedSetting(KEY_DEBUG), QStringLiteral("0"));
    EXPECT_TRUE(editor.text().startsWith(QStringLiteral("eg. ")));
    control<QComboBox>("cmbDebug").setCurrentIndex(1);
    EXPECT_EQ(editor.text(), QStringLiteral("/src/planet/CMakeLists.txt"));
    EXPECT_TRUE(control<QPushButton>("btnDefaultEditor").isEnabled());
}

// A path typed before debug goes off is the one Save stores. It also comes back in the box when
// debug is on again, rather than the path loaded from the file.
TEST_F(Prefs, AnEditorPathTypedBeforeDebugGoesOffComesBackWhenItIsOnAgain) {
    useSettings("debug=1\r\ndefaultEditor=/src/planet/CMakeLists.txt\r\n");
    load();
    auto& editor = control<QLineEdit>("txtDefaultEditor");
    editor.setText(QStringLiteral("/src/other/CMakeLists.txt"));
    control<QComboBox>("cmbDebug").setCurrentIndex(0);
    control<QPushButton>("btnSave").click();
    EXPECT_EQ(storedSetting(KEY_DEFAULT_EDITOR), QStringLiteral("/src/other/CMakeLists.txt"));
    control<QComboBox>("cmbDebug").setCurrentIndex(1);
    EXPECT_EQ(editor.text(), QStringLiteral("/src/other/CMakeLists.txt"));
}
