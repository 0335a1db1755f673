// Loading the settings into the controls, in one written order.
#include "prefs/values/adjustPrefsControls.h"
#include "framework/cForm.h"
#include "prefs/look/prefsFontRules.h"
#include "prefs/look/prefsFonts.h"
#include "prefs/model/controlKindOps.h"
#include "prefs/model/prefsControls.h"
#include "prefs/values/prefsKeptValues.h"
#include "prefs/values/rowSettings.h"
#include "settings/globals.h"
#include "settings/settingFlags.h"
#include "settings/settingNumbers.h"
#include "util/errorReport.h"
#include "util/objectRef.h"
#include "widgets/cfMain.h"

#include <QLineEdit>
#include <array>
#include <cstring>

namespace {

const std::array loadOrder = std::to_array<const char*>({
    "chkGaugeFunctions",
    "chkGenStartup",
    "sliGaugeSize",
    "cmbScrollWheelDirection",
    "chkEnableTooltips",
    "chkEnableBalloonTooltips",
    "chkShowTaskbar",
    "chkEnableSounds",
    "cmbDebug",
    "txtDblClickCommand",
    "txtOpenFile",
    "txtDefaultEditor",
    LOAD_WINDOW_FONT,
    "txtPrefsFont",
    "txtPrefsFontSize",
    "cmbAspectHidden",
    "cmbWidgetPosition",
    LOAD_LOCKED_POSITION,
    "cmbWidgetLandscape",
    "cmbWidgetPortrait",
    "txtLandscapeHoffset",
    "txtLandscapeVoffset",
    "txtPortraitHoffset",
    "txtPortraitYoffset",
    "cmbWindowLevel",
    "chkIgnoreMouse",
    "chkPreventDragging",
    "sliOpacity",
    "chkWidgetHidden",
    "cmbHidingTime",
});

void loadWindowFont(PrefsControls& c) {
    if (!gblPrefsFont.isEmpty()) {
        // The same rule as the Font button: what 16 bits cannot hold is an overflow.
        changeFormFont(c, gblPrefsFont, fPrefsFontPointSize(fSettingNumber(gblPrefsFontSize)),
                       gblPrefsFontItalics.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0,
                       fSettingWhole(gblPrefsFontColour));
    }
}

// A locked widget shows where it is now in the boxes of the current orientation.
void loadLockedPosition(PrefsControls& c) {
    if (!fSettingOn(gblPreventDragging)) {
        return;
    }
    const bool landscape = gblAspectRatio == QLatin1String("landscape");
    QLineEdit& left = *(landscape ? c.ui.txtLandscapeHoffset : c.ui.txtPortraitHoffset);
    QLineEdit& top = *(landscape ? c.ui.txtLandscapeVoffset : c.ui.txtPortraitYoffset);
    left.setText(QString::number(fPlanetForm().Left()));
    top.setText(QString::number(fPlanetForm().Top()));
    left.setToolTip(QStringLiteral("Last Sampled Form X Horizontal Position : ") +
                    gblMaximiseFormX + QStringLiteral("px"));
    top.setToolTip(QStringLiteral("Last Sampled Form Y Vertical Position : ") + gblMaximiseFormY +
                   QStringLiteral("px"));
}

// A row loads by its kind from the setting its key stands for.
void loadRow(PrefsControls& c, const PrefsRow& row) {
    QWidget& control = c.rowControl(row);
    fKindOps(fControlKind(control)).load(control, fRowSetting(row));
}

void loadStep(PrefsControls& c, const char* step) {
    if (std::strcmp(step, LOAD_WINDOW_FONT) == 0) {
        return loadWindowFont(c);
    }
    if (std::strcmp(step, LOAD_LOCKED_POSITION) == 0) {
        return loadLockedPosition(c);
    }
    loadRow(c, fObject(fFindRow(c.tables.rows, step)));
}

// The control the user never touched keeps the stored value for Save.
void keepStoredValue(PrefsControls& controls, const char* step) {
    const PrefsRow* row = fFindRow(controls.tables.rows, step);
    QWidget* control = row ? controls.ofRow(*row).control : nullptr;
    if (control) {
        keepValueUntilChanged(*control, fRowSetting(*row));
    }
}

} // namespace

std::span<const char* const> prefsLoadOrder() {
    return loadOrder;
}

void adjustPrefsControls(PrefsControls& controls) {
    bool reported = false;
    for (const char* step : loadOrder) {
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
