// Loading the settings into the controls, in one written order.
#include "prefs/values/adjustPrefsControls.h"
#include "framework/cForm.h"
#include "prefs/look/prefsFontRules.h"
#include "prefs/look/prefsFonts.h"
#include "prefs/pages/prefsControls.h"
#include "prefs/values/prefsKeptValues.h"
#include "settings/globals.h"
#include "settings/settingFlags.h"
#include "settings/settingNumbers.h"
#include "util/errorReport.h"
#include "widgets/cfMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <array>

namespace {

enum class LoadAs { Check, List, Text, Slider, WindowFont, LockedPosition };

struct LoadStep {
    LoadAs how;
    const char* control; // nullptr for the two steps that are not one control
    QString* setting;
};

const std::array loadOrder = std::to_array<LoadStep>({
    {LoadAs::Check, "chkGaugeFunctions", &gblGaugeFunctions},
    {LoadAs::Check, "chkGenStartup", &gblStartup},
    {LoadAs::Slider, "sliGaugeSize", &gblGaugeSize},
    {LoadAs::List, "cmbScrollWheelDirection", &gblScrollWheelDirection},
    {LoadAs::Check, "chkEnableTooltips", &gblEnableTooltips},
    {LoadAs::Check, "chkEnableBalloonTooltips", &gblEnableBalloonTooltips},
    {LoadAs::Check, "chkShowTaskbar", &gblShowTaskbar},
    {LoadAs::Check, "chkEnableSounds", &gblEnableSounds},
    {LoadAs::List, "cmbDebug", &gblDebug},
    {LoadAs::Text, "txtDblClickCommand", &gblDblClickCommand},
    {LoadAs::Text, "txtOpenFile", &gblOpenFile},
    {LoadAs::Text, "txtDefaultEditor", &gblDefaultEditor},
    {LoadAs::WindowFont, nullptr, &gblPrefsFont},
    {LoadAs::Text, "txtPrefsFont", &gblPrefsFont},
    {LoadAs::Text, "txtPrefsFontSize", &gblPrefsFontSize},
    {LoadAs::List, "cmbAspectHidden", &gblAspectHidden},
    {LoadAs::List, "cmbWidgetPosition", &gblWidgetPosition},
    {LoadAs::LockedPosition, nullptr, &gblPreventDragging},
    {LoadAs::List, "cmbWidgetLandscape", &gblWidgetLandscape},
    {LoadAs::List, "cmbWidgetPortrait", &gblWidgetPortrait},
    {LoadAs::Text, "txtLandscapeHoffset", &gblLandscapeHoffset},
    {LoadAs::Text, "txtLandscapeVoffset", &gblLandscapeYoffset},
    {LoadAs::Text, "txtPortraitHoffset", &gblPortraitHoffset},
    {LoadAs::Text, "txtPortraitYoffset", &gblPortraitYoffset},
    {LoadAs::List, "cmbWindowLevel", &gblWindowLevel},
    {LoadAs::Check, "chkIgnoreMouse", &gblIgnoreMouse},
    {LoadAs::Check, "chkPreventDragging", &gblPreventDragging},
    {LoadAs::Slider, "sliOpacity", &gblOpacity},
    {LoadAs::Check, "chkWidgetHidden", &gblWidgetHidden},
    {LoadAs::List, "cmbHidingTime", &gblHidingTime},
});

[[noreturn]] void invalidPropertyValue() {
    raiseError(380, QStringLiteral("Invalid property value"));
}

// 0 unchecked, 1 checked, 2 checked but greyed.
void loadCheckBox(QCheckBox& box, const QString& setting) {
    constexpr Qt::CheckState states[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
    const qint32 value = fSettingWhole(setting);
    if (value < 0 || value > 2) {
        invalidPropertyValue();
    }
    if (states[value] == Qt::PartiallyChecked) {
        box.setTristate(true);
    }
    box.setCheckState(states[value]);
}

void loadList(QComboBox& list, const QString& setting) {
    const qint32 index = fSettingWhole(setting);
    if (index < -1 || index >= list.count()) {
        invalidPropertyValue();
    }
    list.setCurrentIndex(index);
}

// The slider takes any whole number and keeps it within its range.
void loadSlider(QSlider& slider, const QString& setting) {
    slider.setValue(fSettingWhole(setting));
}

void loadWindowFont(PrefsControls& c, const QString& font) {
    if (!font.isEmpty()) {
        // The same rule as the Font button: what 16 bits cannot hold is an overflow.
        changeFormFont(c, font, fPrefsFontPointSize(fSettingNumber(gblPrefsFontSize)),
                       gblPrefsFontItalics.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0,
                       fSettingWhole(gblPrefsFontColour));
    }
}

// A locked widget shows where it is now in the boxes of the current orientation.
void loadLockedPosition(PrefsControls& c, const QString& preventDragging) {
    if (!fSettingOn(preventDragging)) {
        return;
    }
    const bool landscape = gblAspectRatio == QLatin1String("landscape");
    auto& left = c.get<QLineEdit>(landscape ? QStringLiteral("txtLandscapeHoffset")
                                            : QStringLiteral("txtPortraitHoffset"));
    auto& top = c.get<QLineEdit>(landscape ? QStringLiteral("txtLandscapeVoffset")
                                           : QStringLiteral("txtPortraitYoffset"));
    left.setText(QString::number(fPlanetForm().Left()));
    top.setText(QString::number(fPlanetForm().Top()));
    left.setToolTip(QStringLiteral("Last Sampled Form X Horizontal Position : ") +
                    gblMaximiseFormX + QStringLiteral("px"));
    top.setToolTip(QStringLiteral("Last Sampled Form Y Vertical Position : ") + gblMaximiseFormY +
                   QStringLiteral("px"));
}

void loadStep(PrefsControls& c, const LoadStep& step) {
    const QString name = step.control ? QString::fromUtf8(step.control) : QString();
    switch (step.how) {
    case LoadAs::Check:
        return loadCheckBox(c.get<QCheckBox>(name), *step.setting);
    case LoadAs::List:
        return loadList(c.get<QComboBox>(name), *step.setting);
    case LoadAs::Text:
        return c.get<QLineEdit>(name).setText(*step.setting);
    case LoadAs::Slider:
        return loadSlider(c.get<QSlider>(name), *step.setting);
    case LoadAs::WindowFont:
        return loadWindowFont(c, *step.setting);
    case LoadAs::LockedPosition:
        return loadLockedPosition(c, *step.setting);
    }
}

// The control the user never touched keeps the stored value for Save.
void keepStoredValue(PrefsControls& controls, const LoadStep& step) {
    if (QWidget* control =
            step.control ? controls.find(QString::fromUtf8(step.control)) : nullptr) {
        keepValueUntilChanged(*control, *step.setting);
    }
}

} // namespace

void adjustPrefsControls(PrefsControls& controls) {
    bool reported = false;
    for (const LoadStep& step : loadOrder) {
        try {
            loadStep(controls, step);
        } catch (...) {
            // One box for the whole load; the controls after it still load, so
            // a Save never writes a control the load did not fill.
            if (!reported) {
                reportCurrentException("adjustPrefsControls", "Form planetPrefs on line 0");
                reported = true;
            }
            keepStoredValue(controls, step);
        }
    }
}
