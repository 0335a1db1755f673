// The preferences window as a whole: where it opens, its tabs, Save, Close,
// keeping its position, its pop-up menu.
#include "prefsFixture.h"

#include "core/modMain.h"
#include "framework/cForm.h"
#include "placement/displayGeometry.h"
#include "prefs/model/prefsTwips.h"
#include "prefs/window/loadedPrefsWindow.h"
#include "prefs/window/makeProgramPreferencesAvailable.h"
#include "prefs/window/prefsOnMonitors.h"
#include "prefs/window/prefsWindow.h"
#include "settings/globals.h"
#include "settings/iniText.h"
#include "settings/settingsFile.h"
#include "settings/settingsKeyNames.h"
#include "settings/settingsKeys.h"
#include "widgets/cfMain.h"
#include "widgets/cwPlanet.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <string>

namespace {
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

using PrefsWindow = PrefsFixture;

TEST_F(PrefsWindow, LoadsHiddenTitledAndKeepsItsPlaceEveryTenSeconds) {
    PlanetPrefs& prefs = load();
    EXPECT_EQ(prefs.windowTitle(), QStringLiteral("Ovra Preferences"));
    EXPECT_FALSE(prefs.isVisible());
    EXPECT_FALSE(prefs.IsVisible());
    EXPECT_TRUE(prefs.prefsLoaded);
    EXPECT_TRUE(prefs.positionTimer.Enabled());
    EXPECT_EQ(prefs.positionTimer.Interval(), 10000);
    // Centred on the screen for its designed size.
    EXPECT_NEAR(prefs.Left(), (1920 * 15 - prefs.Width()) / 2, 15);
    prefs.setLeft(4320);
    prefs.setTop(-600);
    prefs.positionTimer.Timer(); // a tick
    EXPECT_EQ(storedSetting(KEY_FORM_X_POS), QStringLiteral("4320"));
    EXPECT_EQ(storedSetting(KEY_FORM_Y_POS), QStringLiteral("-600"));
    prefs.setWindowState(fw::WINDOW_MINIMISED); // the place is not its own
    prefs.setLeft(0);
    prefs.positionTimer.Timer();
    EXPECT_EQ(storedSetting(KEY_FORM_X_POS), QStringLiteral("4320"));
}

TEST_F(PrefsWindow, OpensWhereItWasOrBesideTheWidgetNeverOffTheTopLeft) {
    installLoadedPrefsWindow();
    constexpr int BESIDE = -1; // 200 twips left of the widget
    const QList<QRect> oneScreen = doubles.screenMetrics->monitors;
    // Side by side, the left one primary.
    const QList<QRect> twoMonitors = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080)};
    const struct {
        QByteArray stored;
        int planetLeftPx;
        int left; // twips
        int top;
        QList<QRect> monitors = {}; // none: the one screen
    } cases[] = {
        {"formXPos=4320\r\nformYPos=1500\r\n", 100, 4320, 1500},
        {"formXPos=-300\r\nformYPos=-45\r\n", 100, 0, 0},
        {"formXPos=0\r\nformYPos=900\r\n", 100, 0, 900}, // fits right of the widget
        {"formXPos=0\r\nformYPos=900\r\n", 1500, BESIDE, 900},
        // Neither right of the widget nor left of it: the left edge of the screen.
        {"formXPos=0\r\nformYPos=900\r\n", 500, 0, 900},
        {"formXPos=4000\r\nformYPos=-20\r\n", 1500, 4000, 0},
        // Off the screen or partly off it: wholly back on it, the frame it will
        // get counted (606 x 352 inside, 614 x 388 with the frame assumed).
        {"formXPos=60000\r\nformYPos=40000\r\n", 100, (1920 - 614) * 15, (1080 - 388) * 15},
        {"formXPos=28000\r\nformYPos=3000\r\n", 100, (1920 - 614) * 15, 3000},
        {"formXPos=19590\r\nformYPos=10380\r\n", 100, 19590, 10380}, // just on it: stays
        // On the right-hand monitor it stays; beyond the desktop it comes back
        // onto the nearest monitor, the right-hand one, wholly; on the
        // left-hand one it stays.
        {"formXPos=37500\r\nformYPos=1500\r\n", 100, 2500 * 15, 1500, twoMonitors},
        {"formXPos=58500\r\nformYPos=1500\r\n", 100, (3840 - 606) * 15, 1500, twoMonitors},
        {"formXPos=15000\r\nformYPos=1500\r\n", 100, 1000 * 15, 1500, twoMonitors},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString() + " planet at " + std::to_string(c.planetLeftPx));
        doubles.screenMetrics->monitors = c.monitors.isEmpty() ? oneScreen : c.monitors;
        useSettings(c.stored + "firstTimeRun=false\r\n");
        fMain->planetForm()->Move(c.planetLeftPx, 0);
        makeProgramPreferencesAvailable();
        PlanetPrefs& prefs = prefsForm();
        EXPECT_TRUE(prefs.IsVisible());
        // Placed while hidden, before the window manager's frame is known.
        const int left = c.left == BESIDE ? c.planetLeftPx * 15 - (prefs.Width() + 200) : c.left;
        EXPECT_NEAR(prefs.Left(), left, 15);
        EXPECT_NEAR(prefs.Top(), c.top, 15);
        prefs.setLeft(left + 600);
        makeProgramPreferencesAvailable(); // already showing: nothing moves
        EXPECT_NEAR(prefs.Left(), left + 600, 15);
        unloadPrefsForm();
    }
}

// Four 960 x 540 monitors in a 2 x 2 layout, the top-left one primary; the
// window across the point where they meet, which all four show. When the
// bottom-right one goes, the window comes wholly onto one of the three left,
// shown as it is and when it opens again from its stored place.
TEST_F(PrefsWindow, AcrossTheMonitorsWhenOneGoesItComesWhollyOntoOneLeft) {
    installLoadedPrefsWindow();
    const QList<QRect> four{
        {0, 0, 960, 540}, {960, 0, 960, 540}, {0, 540, 960, 540}, {960, 540, 960, 540}};
    const QList<QRect> three = four.first(3);
    const auto fOnOneOf = [](const QList<QRect>& monitors, const QRect& window) {
        return std::any_of(monitors.begin(), monitors.end(),
                           [&](const QRect& monitor) { return monitor.contains(window); });
    };
    doubles.screenMetrics->size = {960, 540};
    doubles.screenMetrics->monitors = four;
    determineScreenDimensions();
    useSettings("firstTimeRun=false\r\nformXPos=10500\r\nformYPos=6000\r\n"); // 700, 400
    makeProgramPreferencesAvailable();
    PlanetPrefs& prefs = prefsForm();
    ASSERT_EQ(prefs.frameGeometry().topLeft(), QPoint(700, 400)) << "every part shown: it stays";

    doubles.screenMetrics->monitors = three;
    prefsScreenChanged(); // what the rotation watch's hook runs
    EXPECT_TRUE(fOnOneOf(three, prefs.frameGeometry()))
        << prefs.frameGeometry().x() << "," << prefs.frameGeometry().y();

    unloadPrefsForm();
    useSettings("firstTimeRun=false\r\nformXPos=10500\r\nformYPos=6000\r\n");
    makeProgramPreferencesAvailable();
    EXPECT_TRUE(fOnOneOf(three, prefsForm().frameGeometry()))
        << prefsForm().frameGeometry().x() << "," << prefsForm().frameGeometry().y();
}

TEST_F(PrefsWindow, TheLastTabOpensWithTheButtonRowFittedBelowItsPage) {
    const struct {
        const char* tab;
        const char* page; // the page showing
        int rowTop;       // twips
        bool about;
    } cases[] = {
        {"sounds", "fraSounds", 1150 + 1965 + 150, false},
        {"about", "fraAbout", 1150 + 8580 + 150, true},
        {"position", "fraPosition", 1150 + 7440 + 150, false},
        {"nothing", "fraGeneral", 4722, false}, // no tab matches: the designed places
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        useSettings(QByteArray("lastSelectedTab=") + c.tab + "\r\n");
        PlanetPrefs& prefs = load();
        for (const char* page : {"fraGeneral", "fraConfig", "fraFonts", "fraSounds", "fraPosition",
                                 "fraDevelopment", "fraWindow", "fraAbout"}) {
            EXPECT_EQ(control<QGroupBox>(page).isVisibleTo(&prefs),
                      QLatin1String(page) == QLatin1String(c.page))
                << page;
        }
        for (const char* row : {"btnSave", "btnCancel", "btnHelp", "lblAsterix"}) {
            EXPECT_NEAR(twipsOf(row).top(), c.rowTop, 15) << row;
        }
        EXPECT_NEAR(prefs.ScaleHeight(), c.rowTop + 360 + 200, 15);
        EXPECT_EQ(control<QCheckBox>("chkEnableResizing").isVisibleTo(&prefs), c.about);
        EXPECT_EQ(control<QLabel>("lblAsterix").isVisibleTo(&prefs), !c.about);
        EXPECT_EQ(gblLastSelectedTab, QString::fromUtf8(c.tab));
        unloadPrefsForm();
    }
}

TEST_F(PrefsWindow, OneClickOnATabIconSelectsItWhetherOrNotItWasShownBefore) {
    // General is restored at load; Sounds has never been shown, then has.
    useSettings("lastSelectedTab=general\r\n");
    PlanetPrefs& prefs = load();
    prefs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&prefs));
    const struct {
        const char* image;
        const char* pressed;
        const char* page;
        const char* key;
    } clicks[] = {
        {"imgSounds", "imgSoundsClicked", "fraSounds", "sounds"},     // never shown
        {"imgGeneral", "imgGeneralClicked", "fraGeneral", "general"}, // restored at load
        {"imgSounds", "imgSoundsClicked", "fraSounds", "sounds"},     // shown by a click
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.page);
        // Through the window, as the window system delivers them: Qt picks the
        // label under the pointer for the press and sends the release to it.
        QWidget& icon = control<QLabel>(c.image);
        const QPoint at = icon.mapTo(&prefs, icon.rect().center());
        QTest::mousePress(prefs.windowHandle(), Qt::LeftButton, {}, at);
        EXPECT_TRUE(control<QLabel>(c.pressed).isVisibleTo(&prefs));
        EXPECT_EQ(prefs.childAt(at), &control<QLabel>(c.pressed)) << "the pressed picture on top";
        QTest::mouseRelease(prefs.windowHandle(), Qt::LeftButton, {}, at);
        EXPECT_TRUE(control<QGroupBox>(c.page).isVisibleTo(&prefs));
        EXPECT_TRUE(control<QLabel>(c.image).isVisibleTo(&prefs));
        EXPECT_FALSE(control<QLabel>(c.pressed).isVisibleTo(&prefs));
        EXPECT_EQ(storedSetting(KEY_LAST_SELECTED_TAB), QString::fromUtf8(c.key));
    }
    EXPECT_EQ(
        qobject_cast<QFrame*>(fNamedControl(prefs.controls(), QStringLiteral("fraSoundsButton")))
            ->frameShape(),
        QFrame::Box);
    EXPECT_EQ(
        qobject_cast<QFrame*>(fNamedControl(prefs.controls(), QStringLiteral("fraGeneralButton")))
            ->frameShape(),
        QFrame::NoFrame);
}

TEST_F(PrefsWindow, SaveWritesEveryKeyInOrderInOneGoAndAppliesThemAgain) {
    useSettings("; kept\r\nfirstTimeRun=false\r\nopacity=80\r\n");
    load();
    control<QSlider>("sliGaugeSize").setValue(70);
    control<QCheckBox>("chkGenStartup").setChecked(false);
    control<QLineEdit>("txtLandscapeHoffset").setText(QStringLiteral("12"));
    control<QComboBox>("cmbWindowLevel").setCurrentIndex(2);
    planetWidget->setZoom(0.3); // drawn at another size: Save applies the saved one again
    doubles.desktopWindows->levels.clear();

    control<QPushButton>("btnSave").click();

    // The keys already in the file keep their places; the others follow in
    // the order Save writes them.
    const QByteArray expected = "[Software\\planet]\r\n"
                                "; kept\r\n"
                                "firstTimeRun=false\r\n"
                                "opacity=80\r\n"
                                "skinTheme=dark\r\n"
                                "lastSelectedTab=general\r\n"
                                "enableTooltips=1\r\n"
                                "enableBalloonTooltips=1\r\n"
                                "showTaskbar=0\r\n"
                                "gaugeSize=70\r\n"
                                "scrollWheelDirection=1\r\n"
                                "gaugeFunctions=1\r\n"
                                "planetSelection=0\r\n"
                                "aspectHidden=0\r\n"
                                "widgetPosition=0\r\n"
                                "widgetLandscape=0\r\n"
                                "widgetPortrait=0\r\n"
                                "landscapeHoffset=12\r\n"
                                "landscapeYoffset=\r\n"
                                "portraitHoffset=\r\n"
                                "portraitYoffset=\r\n"
                                "prefsFont=times new roman\r\n"
                                "prefsFontSize=8\r\n"
                                "prefsFontItalics=false\r\n"
                                "prefsFontColour=0\r\n"
                                "windowLevel=2\r\n"
                                "preventDragging=0\r\n"
                                "widgetHidden=0\r\n"
                                "hidingTime=0\r\n"
                                "ignoreMouse=0\r\n"
                                "startup=0\r\n"
                                "enableSounds=1\r\n"
                                "debug=0\r\n"
                                "dblClickCommand=\r\n"
                                "openFile=\r\n"
                                "defaultEditor=\r\n"
                                "maximiseFormX=\r\n"
                                "maximiseFormY=\r\n";
    EXPECT_EQ(fileBytes(gblSettingsFile), expected);
    EXPECT_EQ(storedSetting(KEY_GAUGE_SIZE), QStringLiteral("70"));
    EXPECT_EQ(storedSetting(KEY_LANDSCAPE_HOFFSET), QStringLiteral("12"));
    EXPECT_EQ(storedSetting(KEY_STARTUP), QStringLiteral("0"));
    EXPECT_TRUE(fileBytes(gblSettingsFile).startsWith("[Software\\planet]\r\n; kept\r\n"));
    EXPECT_EQ(doubles.startAtLogin->entries,
              QStringList{QStringLiteral("planetWidget=") + programFile(QStringLiteral("planet")) +
                          QStringLiteral(" (disabled)")});
    EXPECT_DOUBLE_EQ(planetWidget->Zoom(), 0.7); // the slider's size again
    EXPECT_EQ(doubles.desktopWindows->levels.value(0, -1), 2);
    EXPECT_FALSE(saveEnabled());
    control<QCheckBox>("chkGenStartup").setChecked(true);
    control<QPushButton>("btnSave").click();
    EXPECT_EQ(doubles.startAtLogin->entries.last(),
              QStringLiteral("planetWidget=") + programFile(QStringLiteral("planet")));
}

TEST_F(PrefsWindow, EveryControlSetByHandIsSavedUnderItsKeyAndShownAgainAfterAFreshStart) {
    // Written out, never taken from the tables Save walks. Left out: the
    // position-by-percent list ("enabled" switches both locked lists off), the
    // lock box (it fills the position boxes with where the widget is) and the
    // hiding box (never hidden after a start-up).
    const struct {
        const char* control;
        const char* typed; // a box's text, a list's item, "checked", a slider's value
        const char* key;
        const char* stored;
    } rows[] = {
        {"cmbDebug", "Debug ON", "debug", "1"},
        {"chkEnableTooltips", "unchecked", "enableTooltips", "0"},
        {"chkEnableBalloonTooltips", "unchecked", "enableBalloonTooltips", "0"},
        {"chkShowTaskbar", "checked", "showTaskbar", "1"},
        {"sliGaugeSize", "60", "gaugeSize", "60"},
        {"cmbScrollWheelDirection", "up", "scrollWheelDirection", "0"},
        {"chkGaugeFunctions", "unchecked", "gaugeFunctions", "0"},
        {"chkGenStartup", "unchecked", "startup", "0"},
        {"chkEnableSounds", "unchecked", "enableSounds", "0"},
        {"txtDblClickCommand", "xterm -e top", "dblClickCommand", "xterm -e top"},
        {"txtOpenFile", "/tmp/notes.txt", "openFile", "/tmp/notes.txt"},
        {"txtDefaultEditor", "/home/me/planet/CMakeLists.txt", "defaultEditor",
         "/home/me/planet/CMakeLists.txt"},
        {"cmbAspectHidden", "portrait", "aspectHidden", "1"},
        {"cmbWidgetLandscape", "enabled", "widgetLandscape", "1"},
        {"cmbWidgetPortrait", "enabled", "widgetPortrait", "1"},
        {"txtLandscapeHoffset", "11", "landscapeHoffset", "11"},
        {"txtLandscapeVoffset", "22", "landscapeYoffset", "22"},
        {"txtPortraitHoffset", "33", "portraitHoffset", "33"},
        {"txtPortraitYoffset", "44", "portraitYoffset", "44"},
        {"txtPrefsFont", "DejaVu Sans", "prefsFont", "DejaVu Sans"},
        {"txtPrefsFontSize", "11", "prefsFontSize", "11"},
        {"cmbWindowLevel", "Keep on top of other windows", "windowLevel", "2"},
        {"sliOpacity", "70", "opacity", "70"},
        {"cmbHidingTime", "20 minutes", "hidingTime", "3"},
        {"chkIgnoreMouse", "checked", "ignoreMouse", "1"},
    };
    useSettings("firstTimeRun=false\r\n");
    adjustMainControls(); // the widget as start-up leaves it
    load();
    for (const auto& row : rows) {
        QWidget* w = fNamedControl(prefsForm().controls(), QString::fromUtf8(row.control));
        const QString typed = QString::fromUtf8(row.typed);
        if (auto* box = qobject_cast<QCheckBox*>(w)) {
            if (shownValue(row.control) != typed) {
                box->click();
            }
        } else if (auto* list = qobject_cast<QComboBox*>(w)) {
            ASSERT_GE(list->findText(typed), 0) << row.control;
            list->setCurrentIndex(list->findText(typed));
        } else if (auto* slider = qobject_cast<QSlider*>(w)) {
            slider->setValue(typed.toInt());
        } else {
            qobject_cast<QLineEdit*>(w)->setText(typed);
        }
        ASSERT_EQ(shownValue(row.control), typed) << row.control;
    }
    // The taskbar choice reaches the running widget with Save, not before.
    EXPECT_FALSE(fPlanetForm().ShowInTaskbar());
    doubles.desktopWindows->taskbar.clear();
    control<QPushButton>("btnSave").click();
    for (const auto& row : rows) {
        EXPECT_EQ(storedSetting(row.key), QString::fromUtf8(row.stored)) << row.key;
    }
    EXPECT_TRUE(fPlanetForm().ShowInTaskbar());
    ASSERT_FALSE(doubles.desktopWindows->taskbar.isEmpty());
    EXPECT_TRUE(doubles.desktopWindows->taskbar.last());

    // A fresh start: every setting read from the file again, the widget and a
    // new window made from them.
    unloadPrefsForm();
    for (const SettingKey& key : settingsKeys()) {
        key.global->clear();
    }
    planetWidget->setZoom(0.25);
    readSettingsFile(PLANET_SECTION, gblSettingsFile);
    validateInputs();
    adjustMainControls();
    load();
    for (const auto& row : rows) {
        EXPECT_EQ(shownValue(row.control), QString::fromUtf8(row.typed)) << row.control;
    }
    EXPECT_DOUBLE_EQ(planetWidget->Zoom(), 0.6);
    EXPECT_DOUBLE_EQ(planetWidget->opacity(), 0.7);
    EXPECT_TRUE(fPlanetForm().ShowInTaskbar());
}

TEST_F(PrefsWindow, TheSizeHasOneValueWhetherTheWheelOrTheSliderChangesIt) {
    constexpr int ctrlOnly = 8;
    useSettings("gaugeSize=50\r\n");
    load();
    control<QPushButton>("btnSave").click();
    auto& slider = control<QSlider>("sliGaugeSize");

    // A wheel resize while the window is loaded moves the slider, not Save.
    planetWidget->W_MouseWheel(ctrlOnly, 0, 5, 0, 0);
    EXPECT_EQ(gblGaugeSize, QStringLiteral("60"));
    EXPECT_EQ(slider.value(), 60);
    EXPECT_FALSE(saveEnabled());
    control<QCheckBox>("chkEnableSounds").click();
    control<QPushButton>("btnSave").click();
    EXPECT_EQ(storedSetting(KEY_GAUGE_SIZE), QStringLiteral("60"));
    EXPECT_DOUBLE_EQ(planetWidget->Zoom(), 0.6);

    // The slider moved and the window closed unsaved: reopening keeps that size.
    slider.setValue(90);
    EXPECT_EQ(gblGaugeSize, QStringLiteral("90"));
    prefsForm().btnCancel_Click();
    load();
    EXPECT_EQ(control<QSlider>("sliGaugeSize").value(), 90);
    EXPECT_DOUBLE_EQ(planetWidget->Zoom(), 0.9);
}

TEST_F(PrefsWindow, SaveWithTheFileGoneWritesNothingButStillApplies) {
    load();
    control<QSlider>("sliGaugeSize").setValue(90);
    ASSERT_TRUE(QFile::remove(gblSettingsFile));
    planetWidget->setZoom(0.3);
    control<QPushButton>("btnSave").click();
    EXPECT_FALSE(QFile::exists(gblSettingsFile));
    EXPECT_EQ(doubles.startAtLogin->entries.size(), 1);
    EXPECT_DOUBLE_EQ(planetWidget->Zoom(), 0.9);
    EXPECT_TRUE(doubles.messageBox->calls.isEmpty());
    EXPECT_FALSE(saveEnabled());
}

// A program path the start-at-login entry refuses is told in a box; the
// settings are saved all the same.
namespace {
// A box that notes what the settings file holds while it waits for the user.
class BoxSeeingTheFile : public testdoubles::RecordingMessageBox {
public:
    QByteArray fileWhileShown;
    platform::MsgAnswer show(const QString& text, platform::MsgButtons buttons,
                             platform::MsgIcon icon, const QString& title) override {
        fileWhileShown = fileBytes(gblSettingsFile);
        return RecordingMessageBox::show(text, buttons, icon, title);
    }
};
} // namespace

TEST_F(PrefsWindow, ARefusedStartAtLoginIsToldInABoxOnceTheSettingsAreSaved) {
    load();
    auto* box = testdoubles::installDouble<BoxSeeingTheFile>(platform::services().messageBox);
    doubles.startAtLogin->refusal = QStringLiteral("planet is not started at login: why");
    control<QCheckBox>("chkGenStartup").setChecked(false);
    control<QCheckBox>("chkGenStartup").setChecked(true);
    control<QPushButton>("btnSave").click();
    ASSERT_EQ(box->calls.size(), 1);
    EXPECT_EQ(box->calls.front().text, doubles.startAtLogin->refusal);
    EXPECT_EQ(box->calls.front().icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(storedSetting(KEY_STARTUP), QStringLiteral("1"));
    // A box the user leaves open holds nothing back: Save has stored already.
    EXPECT_EQ(box->fileWhileShown, fileBytes(gblSettingsFile));
    EXPECT_FALSE(saveEnabled());
}

TEST_F(PrefsWindow, CloseDropsEditsKeepsWhatActedAndStoresThePlace) {
    useSettings("firstTimeRun=false\r\n");
    PlanetPrefs& prefs = load();
    prefs.setLeft(3000);
    prefs.setTop(1500);
    control<QSlider>("sliOpacity").setValue(50);
    control<QLineEdit>("txtDblClickCommand").setText(QStringLiteral("/bin/false"));
    const QByteArray before = fileBytes(gblSettingsFile);
    prefs.btnCancel_Click();
    EXPECT_FALSE(prefsFormLoaded());
    EXPECT_EQ(fileBytes(gblSettingsFile),
              fIniWrite(fIniWrite(before, PLANET_SECTION, QLatin1String(KEY_FORM_X_POS),
                                  QStringLiteral("3000")),
                        PLANET_SECTION, QLatin1String(KEY_FORM_Y_POS), QStringLiteral("1500")));
    EXPECT_DOUBLE_EQ(planetWidget->opacity(), 0.5);
    EXPECT_EQ(gblDblClickCommand, QString());
    // The next opening loads afresh from the settings in memory.
    EXPECT_EQ(control<QSlider>("sliOpacity").value(), 50);
    EXPECT_EQ(control<QLineEdit>("txtDblClickCommand").text(), QString());
}

TEST_F(PrefsWindow, TheCloseBoxAndTheMenuEntryCloseAsTheButtonDoes) {
    for (const bool fromMenu : {false, true}) {
        SCOPED_TRACE(fromMenu ? "menu" : "close box");
        PlanetPrefs& prefs = load();
        prefs.setLeft(1500 + (fromMenu ? 15 : 0));
        prefs.show();
        if (fromMenu) {
            prefs.prefsMnuPopmenu()
                ->findChild<QAction*>(QStringLiteral("mnuClosePreferences"))
                ->trigger();
        } else {
            prefs.close();
        }
        EXPECT_FALSE(prefsFormLoaded());
        EXPECT_EQ(storedSetting(KEY_FORM_X_POS), QString::number(1500 + (fromMenu ? 15 : 0)));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PrefsWindow, ThePopUpMenuHasItsEntriesAndOpensOnARightClick) {
    PlanetPrefs& prefs = load();
    QMenu& menu = *prefs.prefsMnuPopmenu();
    QStringList captions;
    for (QAction* entry : menu.actions()) {
        captions << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
    }
    EXPECT_EQ(captions,
              (QStringList{QStringLiteral("About Ovra Cairo widget"), QStringLiteral("-"),
                           QStringLiteral("Donate a coffee with KoFi"),
                           QStringLiteral("Contact Support"), QStringLiteral("-"),
                           QStringLiteral("Theme Colours"), QStringLiteral("Close Preferences")}));
    prefs.show();
    for (const char* where : {"fraGeneralInner", "txtAboutText"}) {
        SCOPED_TRACE(where);
        QWidget* target = fNamedControl(prefs.controls(), QString::fromUtf8(where));
        if (auto* text = qobject_cast<QPlainTextEdit*>(target)) {
            target = text->viewport();
        }
        QTest::mousePress(target, Qt::RightButton);
        EXPECT_TRUE(menu.isVisible());
        menu.hide();
    }
    EXPECT_EQ(control<QPlainTextEdit>("txtAboutText").contextMenuPolicy(), Qt::NoContextMenu);
}

// Save switches on from the change itself, whichever kind of control edits the
// setting and whether or not the control acts on the widget too; a control
// without a setting, and the font size box that only follows the Font button,
// leave it off.
TEST_F(PrefsWindow, AChangeOfAControlThatEditsASettingSwitchesSaveOn) {
    useSettings("gaugeFunctions=0\r\nhidingTime=0\r\nopacity=60\r\ndebug=0\r\n");
    load();
    const struct {
        const char* control;
        std::function<void()> change;
        bool switchesSaveOn;
    } cases[] = {
        {"chkGaugeFunctions", [&] { control<QCheckBox>("chkGaugeFunctions").setChecked(true); },
         true},
        {"cmbHidingTime", [&] { control<QComboBox>("cmbHidingTime").setCurrentIndex(2); }, true},
        {"txtOpenFile", [&] { control<QLineEdit>("txtOpenFile").setText(QStringLiteral("/a")); },
         true},
        {"sliOpacity", [&] { control<QSlider>("sliOpacity").setValue(80); }, true},
        {"cmbDebug", [&] { control<QComboBox>("cmbDebug").setCurrentIndex(1); }, true},
        {"chkEnableResizing", [&] { control<QCheckBox>("chkEnableResizing").setChecked(true); },
         false},
        {"txtPrefsFontSize",
         [&] { control<QLineEdit>("txtPrefsFontSize").setText(QStringLiteral("12")); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        control<QPushButton>("btnSave").setEnabled(false);
        c.change();
        EXPECT_EQ(saveEnabled(), c.switchesSaveOn);
    }
    EXPECT_EQ(gblOpacity, QStringLiteral("80")); // the slider's own handler ran as well
    EXPECT_TRUE(control<QLineEdit>("txtDefaultEditor").isEnabled()); // and the list's
    EXPECT_TRUE(doubles.messageBox->calls.isEmpty());
}
