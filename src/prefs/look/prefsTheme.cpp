/*
 * Colours the preferences window in a dark or light shade and keeps the pop-up menu's theme
 * entries, the tab icons and the stored skinTheme in step with that shade. Every path ends in
 * setThemeShade: the menu choices, the load of the stored theme and automatic mode. setThemeShade
 * ticks the matching menu entry, and that tick is what picks the icon files. Automatic mode is
 * nothing more than the theme timer being enabled. While it is, each tick and each application
 * palette change compare the desktop's button face with gblStoredThemeColour, and recolour only
 * when they differ.
 */
#include "prefs/look/prefsTheme.h"

#include "framework/cTimer.h"
#include "prefs/look/desktopTheme.h"
#include "prefs/look/prefsInheritedLook.h"
#include "prefs/look/prefsTabIcons.h"
#include "prefs/look/prefsThemeRules.h"
#include "prefs/model/controlKindOps.h"
#include "prefs/model/prefsControls.h"
#include "settings/globals.h"
#include "settings/iniFile.h"
#include "settings/settingsKeyNames.h"
#include "util/errorReport.h"
#include "util/objectRef.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSlider>

// Written only by setThemeColour, after it has applied a shade; themeTimer_Timer compares the
// desktop's button face against it.
quint32 gblStoredThemeColour = 0;

namespace {
constexpr const char* WHERE = "Form planetPrefs";
constexpr const char* MODULE = "Module Module1";

const QString AUTO_OFF_CAPTION = QStringLiteral("Auto Theme Disabled - Click to Enable");
const QString AUTO_ON_CAPTION = QStringLiteral("Auto Theme Enabled - Click to Disable");

// Finds a pop-up menu action by object name. A missing popup or action goes to fObject as nullptr,
// so it is reported as error 91 the way rowControl reports a control that was not built.
QAction& entry(PrefsScheme& form, const char* name) {
    return fObject(form.popup ? form.popup->findChild<QAction*>(QString::fromUtf8(name)) : nullptr);
}

void setCaptions(PrefsScheme& form, const char* dark, const char* light) {
    entry(form, "mnuDark").setText(QString::fromUtf8(dark));
    entry(form, "mnuLight").setText(QString::fromUtf8(light));
}

// A control that already shows the colour its window has set keeps the palette
// it shares with its parent.
void setBackground(QWidget& control, QPalette::ColorRole role, const QColor& colour) {
    // Only when the role differs in some group does the control get a palette of its own. That
    // palette is copied from what it shows now, so its other roles stay as they were.
    if (fShowsSetColour(control, {QPalette::Active, QPalette::Disabled, QPalette::Inactive}, role,
                        colour)) {
        return;
    }
    QPalette palette = control.palette();
    palette.setColor(role, colour);
    control.setPalette(palette);
}

// A button draws its face in the button colour, everything else in the window colour.
void shadeControl(QWidget& control, const QColor& colour) {
    const bool button = fControlKind(control) == ControlKind::Button;
    setBackground(control, button ? QPalette::Button : QPalette::Window, colour);
}

void shadeControls(PrefsScheme& form, const QColor& colour) {
    // Walks the controls in build order. Kinds whose table line has takesShade false are skipped:
    // lists, text boxes, read-only and about text, sliders, images and untagged widgets. Each
    // control is shaded in its own guardStep.
    for (QWidget* control : form.controls.all()) {
        if (fKindOps(fControlKind(*control)).takesShade) {
            guardStep("setThemeShade", MODULE, [&] { shadeControl(*control, colour); });
        }
    }
}

// The two entries are kept as a pair with exactly one checked. The icons are reloaded from that
// check on every shade change.
void checkScheme(PrefsScheme& form, bool dark) {
    entry(form, "mnuLight").setChecked(!dark);
    entry(form, "mnuDark").setChecked(dark);
    setIconImagesOfCheckedScheme(form);
}

} // namespace

// Reads the scheme back from the menu rather than from gblSkinTheme, so the icons follow the entry
// the last setThemeShade checked.
void setIconImagesOfCheckedScheme(PrefsScheme& form) {
    const bool dark = entry(form, "mnuDark").isChecked();
    setIconImages(form.controls, form.controls.tables.tabs, form.iconCache, form.iconSize,
                  dark ? QStringLiteral("dark") : QStringLiteral("light"));
}

namespace {

// setThemeShade calls this last, so callers must set gblSkinTheme before calling it, as
// chooseScheme and setModernThemeColours do.
void storeSkinTheme() {
    sPutINISetting(PLANET_SECTION, QLatin1String(KEY_SKIN_THEME), gblSkinTheme, gblSettingsFile);
}

// Disabling the timer is what ends automatic mode: PaletteWatch and mnuAuto_Click both test
// themeTimer.Enabled().
void leaveAutomaticMode(PrefsScheme& form) {
    QAction& automatic = entry(form, "mnuAuto");
    automatic.setText(AUTO_OFF_CAPTION);
    automatic.setChecked(false);
    form.themeTimer.setEnabled(false);
}

void applyDarkShade(PrefsScheme& form) {
    setThemeShade(form, kDarkShade.red, kDarkShade.green, kDarkShade.blue);
}

void applyLightShade(PrefsScheme& form) {
    setThemeShade(form, kLightShade.red, kLightShade.green, kLightShade.blue);
}

// A scheme chosen by hand: it ends automatic mode.
struct ChosenScheme {
    const char* darkCaption;
    const char* lightCaption;
    const char* skinTheme;
    ThemeShade shade;
};

// gblSkinTheme is set before setThemeShade because setThemeShade writes it to the settings file as
// its last step.
void chooseScheme(PrefsScheme& form, const ChosenScheme& scheme) {
    leaveAutomaticMode(form);
    setCaptions(form, scheme.darkCaption, scheme.lightCaption);
    gblSkinTheme = QString::fromUtf8(scheme.skinTheme);
    setThemeShade(form, scheme.shade.red, scheme.shade.green, scheme.shade.blue);
}

// Tells the window when the desktop's palette changes, so automatic mode
// follows it at once instead of on the next tick.
class PaletteWatch : public QObject {
public:
    // Parented to the window, so it is destroyed with the window and Qt drops its application-wide
    // filter along with it.
    explicit PaletteWatch(PrefsScheme& form) : QObject(&form.window), m_form(form) {
        qApp->installEventFilter(this);
    }

protected:
    // The application hears of its new palette; a window with a palette of
    // its own, as this one has, is not told. The first comparison lets every
    // other event through at the cost of one test.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Fires only while automatic mode is on. themeTimer_Timer then recolours only if the
        // desktop's button face really changed.
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange &&
            m_form.themeTimer.Enabled()) {
            themeTimer_Timer(m_form);
        }
        // Returning false lets every event go on to its usual receivers.
        return false;
    }

private:
    PrefsScheme& m_form;
};

} // namespace

// Sliders and the about text are skipped by shadeControls, so they get their Window or Base role
// set explicitly here. The stored theme is written last. For example, kDarkShade (212, 208, 199)
// colours everything and then checks mnuDark, so the dark icons load.
void setThemeShade(PrefsScheme& form, int red, int green, int blue) {
    const QColor colour(red, green, blue);
    guardStep("setThemeShade", MODULE,
              [&] { setBackground(form.window, QPalette::Window, colour); });
    shadeControls(form, colour);
    // Only red decides: 212 checks mnuDark, 240 checks mnuLight.
    guardStep("setThemeShade", MODULE, [&] { checkScheme(form, fShadeIsDark(red)); });
    guardStep("setThemeShade", MODULE, [&] {
        for (QSlider* slider : {form.controls.ui.sliGaugeSize, form.controls.ui.sliOpacity}) {
            setBackground(*slider, QPalette::Window, colour);
        }
    });
    guardStep("setThemeShade", MODULE,
              [&] { setBackground(*form.controls.ui.txtAboutText, QPalette::Base, colour); });
    guardStep("setThemeShade", MODULE, storeSkinTheme);
}

void adjustPrefsTheme(PrefsScheme& form) {
    guardProc("adjustPrefsTheme", WHERE, [&] {
        // Any stored word other than exactly "dark" opens in the light shade.
        const ThemeShade shade = fSkinThemeShade(gblSkinTheme);
        setThemeShade(form, shade.red, shade.green, shade.blue);
    });
}

void mnuDark_Click(PrefsScheme& form) {
    guardProc("mnuDark_Click", WHERE, [&] {
        chooseScheme(form, {"Dark Theme Enabled", "Light Theme Enable", "dark", kDarkShade});
    });
}

void mnuLight_Click(PrefsScheme& form) {
    guardProc("mnuLight_Click", WHERE, [&] {
        chooseScheme(form, {"Dark Theme Enable", "Light Theme Enabled", "light", kLightShade});
    });
}

// Toggles automatic mode. Turning it on calls setThemeColour at once, so the window matches the
// desktop without waiting for a tick.
void mnuAuto_Click(PrefsScheme& form) {
    guardProc("mnuAuto_Click", WHERE, [&] {
        QAction& automatic = entry(form, "mnuAuto");
        if (form.themeTimer.Enabled()) {
            fMsgBox(QStringLiteral("Automatic Theme Selection is now Disabled"));
            leaveAutomaticMode(form);
            return;
        }
        fMsgBox(QStringLiteral("Auto Theme Selection Enabled. If the o/s theme changes the utility "
                               "should automatically skin the utility to suit the theme."));
        automatic.setText(AUTO_ON_CAPTION);
        automatic.setChecked(true);
        form.themeTimer.setEnabled(true);
        setThemeColour(form);
    });
}

void setThemeColour(PrefsScheme& form) {
    guardProc("setThemeColour", "module module1", [&] {
        // Read before the shade is applied, and stored afterwards as the reference for later
        // ticks.
        const quint32 buttonFace = fDesktopButtonFace();
        if (fVisualStylesActive()) {
            setModernThemeColours(form);
            setCaptions(form, "Dark Theme Enable", "Light Theme Enabled");
        } else {
            gblSkinTheme = QStringLiteral("dark");
            applyDarkShade(form);
            setCaptions(form, "Dark Theme Enabled", "Light Theme Enable");
        }
        gblStoredThemeColour = buttonFace;
    });
}

void setModernThemeColours(PrefsScheme& form) {
    guardProc("setModernThemeColours", MODULE, [&] {
        // Only the classic face 0xC8D0D4 picks dark; any other face picks light.
        if (fButtonFaceIsClassic(fDesktopButtonFace())) {
            gblSkinTheme = QStringLiteral("dark");
            applyDarkShade(form);
        } else {
            gblSkinTheme = QStringLiteral("light");
            applyLightShade(form);
        }
    });
}

void themeTimer_Timer(PrefsScheme& form) {
    guardProc("themeTimer_Timer", WHERE, [&] {
        // The stored value is 0 until the first setThemeColour, so the first tick applies the
        // desktop's scheme unless the face itself reads as 0.
        if (fDesktopButtonFace() != gblStoredThemeColour) {
            setThemeColour(form);
        }
    });
}

// Call once per window. Entries missing from the submenu are silently left unconnected. The
// lambdas hold form by reference, and connecting with the window as context ends them with it.
void connectThemeEntries(PrefsScheme& form, QMenu& themes) {
    const std::pair<const char*, void (*)(PrefsScheme&)> entries[] = {
        {"mnuLight", mnuLight_Click}, {"mnuDark", mnuDark_Click}, {"mnuAuto", mnuAuto_Click}};
    for (const auto& [name, click] : entries) {
        QAction* action = themes.findChild<QAction*>(QString::fromUtf8(name));
        if (action) {
            QObject::connect(action, &QAction::triggered, &form.window,
                             [&form, click = click] { click(form); });
        }
    }
    form.themeTimer.Timer = [&form] { themeTimer_Timer(form); };
    new PaletteWatch(form);
}
