/*
 * Lets the user pick the preferences window's font and applies it. The Font button reads the four
 * font globals into a FontChoice and opens the platform font dialog through displayFontSelector
 * and fDialogFont. A chosen font goes to changeFormFont, which styles every text-showing control.
 * The result is always written back to the globals, and to the settings file when it exists.
 * Finally the Fonts page shows the name in that font.
 */
#include "prefs/look/prefsFonts.h"

#include "platform/services.h"
#include "prefs/look/prefsFontRules.h"
#include "prefs/look/prefsInheritedLook.h"
#include "prefs/model/controlKindOps.h"
#include "prefs/model/prefsControls.h"
#include "prefs/model/prefsSaveSwitch.h"
#include "settings/globals.h"
#include "settings/iniFile.h"
#include "settings/settingNumbers.h"
#include "settings/settingsKeyNames.h"
#include "util/fileHelpers.h"

#include <QLineEdit>
#include <cmath>

namespace {
constexpr const char* WHERE = "Form planetPrefs";
// The face the chooser opens on whenever it is installed.
constexpr auto PREFERRED_FACE = "Centurion Light SF";
constexpr auto FALLBACK_FACE = "times new roman";

// The colour is packed as red | green << 8 | blue << 16, so 0x0000FF gives pure red.
QColor fColourOf(qint32 colour) {
    return {colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF};
}

// An empty name keeps the current family and a size of 0 or less keeps the current size. The font
// is only set on the control when it does not already show this font through itself or a parent.
void applyFont(QWidget& control, const QString& name, int size, bool italic) {
    QFont font = control.font();
    if (!name.isEmpty()) {
        font.setFamily(name);
    }
    if (size > 0) {
        font.setPointSize(size);
    }
    font.setItalic(italic);
    if (!fShowsSetFont(control, font)) {
        control.setFont(font);
    }
}

// Only the enabled groups: a disabled control keeps the greyed ink that says so.
void applyColour(QWidget& control, const QColor& colour) {
    // When both the WindowText and the Text roles already show this colour from a palette set at
    // or above the control, no palette of its own is made.
    const auto enabled = {QPalette::Active, QPalette::Inactive};
    if (fShowsSetColour(control, enabled, QPalette::WindowText, colour) &&
        fShowsSetColour(control, enabled, QPalette::Text, colour)) {
        return;
    }
    QPalette palette = control.palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, colour);
        palette.setColor(group, QPalette::Text, colour);
    }
    control.setPalette(palette);
}

// The Fonts page shows the choice by name, in itself.
void showChosenFont(PrefsControls& controls, const FontChoice& font) {
    QLineEdit& name = *controls.ui.txtPrefsFont;
    name.setText(font.name);
    applyFont(name, font.name, font.height, font.italic);
    applyColour(name, fColourOf(font.colour));
    controls.ui.txtPrefsFontSize->setText(QString::number(font.height));
}

void storeFont(const FontChoice& font) {
    gblPrefsFont = font.name;
    gblPrefsFontSize = QString::number(font.height);
    gblPrefsFontItalics = fFontItalicText(font.italic);
    gblPrefsFontColour = QString::number(font.colour);
    // The globals always change, but the settings file is written only when it already exists.
    if (!fFExists(gblSettingsFile)) {
        return;
    }
    sPutINISettings(PLANET_SECTION,
                    {{QLatin1String(KEY_PREFS_FONT), gblPrefsFont},
                     {QLatin1String(KEY_PREFS_FONT_SIZE), gblPrefsFontSize},
                     {QLatin1String(KEY_PREFS_FONT_ITALICS), gblPrefsFontItalics},
                     {QLatin1String(KEY_PREFS_FONT_COLOUR), gblPrefsFontColour}},
                    gblSettingsFile);
}

} // namespace

// The flow is: save enabled, the choice filled from the stored globals, the chooser opened and
// applied, then the choice stored and shown. On cancel the choice stays as read, so the stored
// values are written back unchanged.
void btnPrefsFont_Click(PrefsControls& controls) {
    guardProc("btnPrefsFont_Click", WHERE, [&] {
        enableSave(controls);
        FontChoice font;
        font.name = gblPrefsFont;
        font.height = fPrefsFontPointSize(fSettingNumber(gblPrefsFontSize));
        font.italic = fFontItalicFlag(gblPrefsFontItalics);
        font.colour = fSettingWhole(gblPrefsFontColour);
        changeFont(controls, true, font);
        // Written back even when nothing was chosen, so the flag reads "True" or "False".
        storeFont(font);
        showChosenFont(controls, font);
    });
}

bool changeFont(PrefsControls& controls, bool apply, FontChoice& font) {
    // The chooser is always handed a weight of 0, whatever font.weight held.
    font.weight = 0;
    const bool chosen = displayFontSelector(font);
    if (chosen && !font.name.isEmpty() && apply) {
        changeFormFont(controls, font.name, font.height, font.italic, font.colour);
    }
    return chosen;
}

bool displayFontSelector(FontChoice& font) {
    // The chooser works on a copy, so on cancel font keeps every field it came in with.
    FontChoice choice = font;
    if (!fDialogFont(choice)) {
        return false;
    }
    // An empty face from the chooser becomes the fallback face, so a chosen font always has a
    // name.
    if (choice.name.isEmpty()) {
        choice.name = QString::fromUtf8(FALLBACK_FACE);
    }
    font = choice;
    return true;
}

bool fDialogFont(FontChoice& choice) {
    // The dialog always opens on the preferred face, not on choice.name; only the size and the
    // style flags carry over.
    const platform::FontSelection initial{QString::fromUtf8(PREFERRED_FACE), double(choice.height),
                                          choice.weight, choice.italic, choice.underline};
    const std::optional<platform::FontSelection> chosen =
        platform::services().fontDialog->chooseFont(initial);
    if (!chosen) {
        return false;
    }
    choice.name = chosen->face;
    choice.weight = chosen->weight;
    choice.italic = chosen->italic;
    choice.underline = chosen->underline;
    // The chooser counts in tenths of a point.
    choice.height = fPrefsFontPointSize(std::round(chosen->points * 10) / 10);
    return true;
}

void changeFormFont(PrefsControls& controls, const QString& name, int size, bool italic,
                    qint32 colour) {
    guardProc("changeFormFont", WHERE, [&] {
        const QColor ink = fColourOf(colour);
        for (QWidget* control : controls.all()) {
            const ControlKind kind = fControlKind(*control);
            // Controls whose kind shows no text keep their font and colour untouched.
            if (!fKindOps(kind).showsText) {
                continue;
            }
            // The size is clamped by fWindowFontSize, so a chosen 36 is drawn at 24.
            applyFont(*control, name, fWindowFontSize(size), italic);
            // Buttons and link labels get the font but keep their own ink.
            if (kind != ControlKind::Button && kind != ControlKind::LinkLabel) {
                applyColour(*control, ink);
            }
        }
    });
}
