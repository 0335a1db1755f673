// The preferences window's colour schemes: the stored scheme at load, the
// three "Theme Colours" entries with their captions, check marks and boxes,
// automatic mode following the desktop, and the tab icons of each scheme.
#include "prefsFixture.h"

#include "prefs/look/prefsTheme.h"
#include "settings/globals.h"
#include "settings/settingsKeyNames.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTest>

namespace {

// These are the window colours the two schemes are expected to give.
const QColor DARK(212, 208, 199);
const QColor LIGHT(240, 240, 240);

// The icon files the build made, laid out in the test's program folder.
void copyIcons(const QString& programFolder) {
    // The icons are taken from resources/images next to the test executable. Only names matching
    // *-icon-*.jpg are copied.
    const QString from =
        QCoreApplication::applicationDirPath() + QStringLiteral("/resources/images");
    const QString to = programFolder + QStringLiteral("/resources/images");
    // QFile::copy does not create folders, so the target folder is made first.
    QDir().mkpath(to);
    for (const QString& name : QDir(from).entryList({QStringLiteral("*-icon-*.jpg")})) {
        QFile::copy(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name);
    }
}

} // namespace

class PrefsTheme : public PrefsFixture {
protected:
    QAction& entry(const char* name) {
        // findChild() searches the popup menu's children recursively for the action with this
        // object name.
        return *prefsForm().prefsMnuPopmenu()->findChild<QAction*>(QString::fromUtf8(name));
    }
    QColor window() { return prefsForm().palette().color(QPalette::Window); }
    QColor shadeOf(const char* name, QPalette::ColorRole role = QPalette::Window) {
        return fNamedControl(prefsForm().controls(), QString::fromUtf8(name))
            ->palette()
            .color(role);
    }
    // Frames, check boxes, labels and sliders must take the shade as Window, buttons as Button,
    // and the About text as Base. Other text boxes and lists keep their own colours. Only DARK
    // ticks the dark entry.
    void expectScheme(const QColor& shade) {
        EXPECT_EQ(window(), shade);
        for (const char* name : {"fraGeneral", "fraGeneralInner", "chkGenStartup", "lblGeneral",
                                 "fraGeneralButton", "sliGaugeSize", "sliOpacity"}) {
            EXPECT_EQ(shadeOf(name), shade) << name;
        }
        EXPECT_EQ(shadeOf("btnSave", QPalette::Button), shade);
        EXPECT_EQ(shadeOf("txtAboutText", QPalette::Base), shade);
        EXPECT_NE(shadeOf("txtPortraitYoffset", QPalette::Base), shade) << "text boxes keep theirs";
        EXPECT_NE(shadeOf("cmbDebug", QPalette::Button), shade) << "lists keep theirs";
        EXPECT_EQ(entry("mnuDark").isChecked(), shade == DARK);
        EXPECT_EQ(entry("mnuLight").isChecked(), shade != DARK);
    }
    void expectCaptions(const char* dark, const char* light, const char* automatic) {
        EXPECT_EQ(entry("mnuDark").text(), QString::fromUtf8(dark));
        EXPECT_EQ(entry("mnuLight").text(), QString::fromUtf8(light));
        EXPECT_EQ(entry("mnuAuto").text(), QString::fromUtf8(automatic));
    }
    // Only the Button role of the application palette changes. This is the colour automatic mode
    // is expected to read.
    void setDesktopButtonFace(const QColor& face) {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Button, face);
        QApplication::setPalette(palette);
    }
    // The application palette and style are saved here because several tests change them globally.
    void SetUp() override {
        PrefsFixture::SetUp();
        m_palette = QApplication::palette();
        m_style = QApplication::style()->name();
    }
    void TearDown() override {
        // The style is restored before the palette, so the saved palette is the last one applied.
        QApplication::setStyle(m_style);
        QApplication::setPalette(m_palette);
        PrefsFixture::TearDown();
    }

private:
    QPalette m_palette;
    QString m_style;
};

TEST_F(PrefsTheme, OpensInTheStoredSchemeOnlyTheExactWordDarkIsDark) {
    const struct {
        const char* stored;
        QColor shade;
    } cases[] = {{"dark", DARK}, {"Dark", LIGHT}, {"light", LIGHT}, {"sepia", LIGHT}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        useSettings(QByteArray("skinTheme=") + c.stored + "\r\n");
        load();
        expectScheme(c.shade);
        expectCaptions("High Contrast Theme Enable", "Light Theme Enable", "Auto Theme Selection");
        EXPECT_FALSE(prefsForm().themeTimer.Enabled());
        unloadPrefsForm();
    }
}

TEST_F(PrefsTheme, DarkAndLightEntriesSwitchTheSchemeAndStoreItAtOnce) {
    useSettings("skinTheme=light\r\n");
    load();
    // Triggering an entry switches the scheme and writes it to the settings straight away, without
    // a message box.
    entry("mnuDark").trigger();
    expectScheme(DARK);
    expectCaptions("Dark Theme Enabled", "Light Theme Enable",
                   "Auto Theme Disabled - Click to Enable");
    EXPECT_EQ(storedSetting(KEY_SKIN_THEME), "dark");

    entry("mnuLight").trigger();
    expectScheme(LIGHT);
    expectCaptions("Dark Theme Enable", "Light Theme Enabled",
                   "Auto Theme Disabled - Click to Enable");
    EXPECT_EQ(storedSetting(KEY_SKIN_THEME), "light");
    EXPECT_TRUE(doubles.messageBox->calls.isEmpty());
}

TEST_F(PrefsTheme, AutomaticModeFollowsTheDesktopAndDarkEndsIt) {
    useSettings("skinTheme=dark\r\n");
    // The face is set before load. The light value 239 is expected to make automatic mode choose
    // light.
    setDesktopButtonFace(QColor(239, 239, 239));
    load();
    entry("mnuAuto").trigger();
    // Switching automatic mode on shows exactly one OK-only message box.
    ASSERT_EQ(doubles.messageBox->calls.size(), 1);
    EXPECT_EQ(doubles.messageBox->calls[0].text,
              "Auto Theme Selection Enabled. If the o/s theme changes the utility should "
              "automatically skin the utility to suit the theme.");
    EXPECT_EQ(doubles.messageBox->calls[0].buttons, platform::MsgButtons::Ok);
    EXPECT_TRUE(prefsForm().themeTimer.Enabled());
    EXPECT_TRUE(entry("mnuAuto").isChecked());
    expectScheme(LIGHT);
    expectCaptions("Dark Theme Enable", "Light Theme Enabled",
                   "Auto Theme Enabled - Click to Disable");
    EXPECT_EQ(storedSetting(KEY_SKIN_THEME), "light");

    // The classic grey face, seen at once through the palette change: dark,
    // checked, while the captions still name light.
    setDesktopButtonFace(QColor(212, 208, 200));
    expectScheme(DARK);
    expectCaptions("Dark Theme Enable", "Light Theme Enabled",
                   "Auto Theme Enabled - Click to Disable");
    EXPECT_EQ(storedSetting(KEY_SKIN_THEME), "dark");
    // The stored colour holds red in the low byte: 212 = 0xD4, 208 = 0xD0 and 200 = 0xC8 give
    // 0xC8D0D4.
    EXPECT_EQ(gblStoredThemeColour, 0xC8D0D4U);

    // A tick with the same colour changes nothing, even a scheme set by hand.
    gblSkinTheme = QStringLiteral("light");
    // The timer handler is called directly. Because the desktop colour equals the stored one, it
    // leaves the hand-set "light" alone and repaints nothing.
    themeTimer_Timer(prefsForm().scheme);
    EXPECT_EQ(gblSkinTheme, "light");
    expectScheme(DARK);

    // Choosing dark by hand stops the timer and unticks the automatic entry.
    entry("mnuDark").trigger();
    EXPECT_FALSE(prefsForm().themeTimer.Enabled());
    EXPECT_FALSE(entry("mnuAuto").isChecked());
    expectCaptions("Dark Theme Enabled", "Light Theme Enable",
                   "Auto Theme Disabled - Click to Enable");
    EXPECT_EQ(storedSetting(KEY_SKIN_THEME), "dark");
}

TEST_F(PrefsTheme, SwitchingAutomaticModeOffKeepsTheColours) {
    useSettings("skinTheme=dark\r\n");
    setDesktopButtonFace(QColor(239, 239, 239));
    load();
    entry("mnuAuto").trigger();
    entry("mnuAuto").trigger();
    // The second trigger switches automatic mode off with its own message box. The colours it
    // chose stay in place.
    ASSERT_EQ(doubles.messageBox->calls.size(), 2);
    EXPECT_EQ(doubles.messageBox->calls[1].text, "Automatic Theme Selection is now Disabled");
    EXPECT_FALSE(prefsForm().themeTimer.Enabled());
    EXPECT_FALSE(entry("mnuAuto").isChecked());
    EXPECT_EQ(entry("mnuAuto").text(), "Auto Theme Disabled - Click to Enable");
    expectScheme(LIGHT);
    // Off, a palette change of the desktop leaves the window alone.
    setDesktopButtonFace(QColor(212, 208, 200));
    expectScheme(LIGHT);
}

TEST_F(PrefsTheme, TheClassicStyleIsDarkWhateverTheButtonFace) {
    useSettings("skinTheme=light\r\n");
    setDesktopButtonFace(QColor(239, 239, 239));
    // With the Windows style, automatic mode is expected to pick dark even though the face is
    // light.
    QApplication::setStyle(QStringLiteral("Windows"));
    ASSERT_EQ(QApplication::style()->name().toLower(), "windows");
    load();
    entry("mnuAuto").trigger();
    expectScheme(DARK);
    expectCaptions("Dark Theme Enabled", "Light Theme Enable",
                   "Auto Theme Enabled - Click to Disable");
    EXPECT_EQ(storedSetting(KEY_SKIN_THEME), "dark");
}

TEST_F(PrefsTheme, TabIconsFollowTheSchemeAndEachFileIsDecodedOnce) {
    copyIcons(programDir.path());
    useSettings("skinTheme=dark\r\n");
    load();
    const QString folder = programDir.path() + QStringLiteral("/resources/images");
    const auto iconOf = [](const char* name) {
        return namedControl<QLabel>(prefsForm().controls(), QString::fromUtf8(name))
            .pixmap()
            .toImage();
    };
    // A pressed picture is read on its tab's first press.
    const auto press = [](const char* image) {
        QLabel& label = namedControl<QLabel>(prefsForm().controls(), QString::fromUtf8(image));
        QTest::mousePress(&label, Qt::LeftButton);
        QTest::mouseRelease(&label, Qt::LeftButton);
    };
    // At load, only the 8 normal tab pictures are decoded. Pressed pictures stay empty until their
    // tab is pressed.
    EXPECT_EQ(prefsForm().iconCache.decodedCount(), 8) << "only the pictures on show";
    EXPECT_TRUE(iconOf("imgFontsClicked").isNull());
    press("imgFonts");
    const auto fileImage = [&](const char* file) {
        const QImage image = QPixmap(folder + QLatin1Char('/') + QLatin1String(file)).toImage();
        EXPECT_FALSE(image.isNull()) << file;
        return image;
    };
    EXPECT_EQ(iconOf("imgConfig"), fileImage("config-icon-dark-600.jpg"));
    EXPECT_EQ(iconOf("imgFontsClicked"), fileImage("font-icon-dark-600-clicked.jpg"));
    // Pressing Fonts decodes its dark pressed picture: 8 + 1 = 9.
    EXPECT_EQ(prefsForm().iconCache.decodedCount(), 9);

    entry("mnuLight").trigger();
    EXPECT_EQ(iconOf("imgWindow"), fileImage("windows-icon-light-600.jpg"));
    press("imgAbout");
    press("imgFonts");
    EXPECT_EQ(iconOf("imgAboutClicked"), fileImage("about-icon-light-600-clicked.jpg"));
    EXPECT_EQ(iconOf("imgFontsClicked"), fileImage("font-icon-light-600-clicked.jpg"));
    entry("mnuDark").trigger();
    press("imgFonts");
    entry("mnuLight").trigger();
    press("imgFonts");
    // Switching to light decodes 8 normal pictures (17), then the About and Fonts pressed pictures
    // (19). Going back to dark and then to light again reuses cached images, so the count stays
    // 19.
    EXPECT_EQ(prefsForm().iconCache.decodedCount(), 19) << "each file decoded once";

    // Larger icons missing: the normal pictures stay, the pressed ones switch.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QFile::copy(QCoreApplication::applicationDirPath() +
                    QStringLiteral("/resources/images/general-icon-dark-600-clicked.jpg"),
                folder + QStringLiteral("/general-icon-dark-600-clicked.jpg"));
    prefsForm().prefsIconSize = 834;
    const QImage before = iconOf("imgGeneral");
    entry("mnuDark").trigger();
    EXPECT_EQ(iconOf("imgGeneral"), before);
    press("imgGeneral");
    EXPECT_EQ(iconOf("imgGeneralClicked"), fileImage("general-icon-dark-600-clicked.jpg"));
    EXPECT_TRUE(doubles.messageBox->calls.isEmpty());
}
