/*
 * Handlers for the preferences controls that act at once: the sliders zoom and fade the widget,
 * the check boxes and lists lock, hide or orient it, and the debug and position lists enable or
 * disable related controls. Most of them write the matching global as they go, and un-hiding the
 * widget also writes its flag to the settings file straight away. The default-editor box shares
 * kept-value state with Save: while debugging is off it shows an example, and the real path is
 * kept behind it.
 */
#include "prefs/values/prefsHandlers.h"

#include "framework/cForm.h"
#include "placement/frmTimer.h"
#include "prefs/model/prefsControls.h"
#include "prefs/model/prefsRows.h"
#include "prefs/values/prefsKeptValues.h"
#include "prefs/values/rowSettings.h"
#include "settings/globals.h"
#include "settings/iniFile.h"
#include "settings/settingFlags.h"
#include "settings/settingsKeyNames.h"
#include "util/objectRef.h"
#include "widgets/cfMain.h"
#include "widgets/cwPlanet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <array>
#include <initializer_list>
#include <string>

namespace {

constexpr const char* WHERE = "Form planetPrefs";
// What the default-editor box shows while debugging is off.
constexpr auto EXAMPLE_EDITOR_PATH = "eg. /home/yourname/src/planet/CMakeLists.txt";

// The four position boxes, landscape first.
std::array<QLineEdit*, 4> fPositionBoxes(const PrefsUi& ui) {
    // Landscape boxes sit at 0 and 1 and portrait boxes at 2 and 3; fCurrentPositionBoxes picks by
    // these indexes.
    return {ui.txtLandscapeHoffset, ui.txtLandscapeVoffset, ui.txtPortraitHoffset,
            ui.txtPortraitYoffset};
}

bool fChecked(const QWidget& box) {
    // Only a fully checked box counts as on; partially checked counts as off.
    return fObject(qobject_cast<const QCheckBox*>(&box)).checkState() == Qt::Checked;
}

QString fFlag(bool on) {
    return on ? SETTING_ON : SETTING_OFF;
}

// The two position boxes of the orientation the screen is in now.
std::pair<QLineEdit*, QLineEdit*> fCurrentPositionBoxes(const PrefsUi& ui) {
    // Any aspect other than "landscape" picks the portrait boxes.
    const bool landscape = gblAspectRatio == QLatin1String("landscape");
    const std::array<QLineEdit*, 4> boxes = fPositionBoxes(ui);
    return {landscape ? boxes[0] : boxes[2], landscape ? boxes[1] : boxes[3]};
}

// The example is only ever shown: Save writes the path behind it, and turning
// debugging on again brings that path back.
void showEditorPathOrExample(PrefsControls& controls, bool showPath) {
    QLineEdit& box = *controls.ui.txtDefaultEditor;
    const QString example = QString::fromUtf8(EXAMPLE_EDITOR_PATH);
    if (showPath) {
        // Turning the path back on shows the kept path if there is one, else the stored global,
        // and drops the kept value so Save reads the box.
        const QString path = fKeptValue(box).value_or(gblDefaultEditor);
        forgetKeptValue(box);
        box.setText(path);
    } else if (box.text() != example) {
        keepValue(box, box.text());
        box.setText(example);
    }
}

} // namespace

void txtDefaultEditor_Change(PrefsControls& controls) {
    // A path put in the box (by the load or the file chooser) replaces the one behind the example.
    QLineEdit& box = *controls.ui.txtDefaultEditor;
    // While the example is shown the kept path must survive, so only other text drops it.
    if (box.text() != QString::fromUtf8(EXAMPLE_EDITOR_PATH)) {
        forgetKeptValue(box);
    }
}

void sliGaugeSize_Change(PrefsControls& controls) {
    const int value = controls.ui.sliGaugeSize->value();
    // The slider counts in percent: 150 gives zoom 1.5 and stores "150".
    fObject(planetWidget).setZoom(value / 100.0);
    gblGaugeSize = QString::number(value);
}

void sliOpacity_Change(PrefsControls& controls) {
    const int value = controls.ui.sliOpacity->value();
    cwPlanet& planet = fObject(planetWidget);
    // 80 gives opacity 0.8 and stores "80".
    planet.setOpacity(value / 100.0);
    gblOpacity = QString::number(value);
    // The widget's opacity setter only stores; the "*" promises the change shows now.
    planet.Widget().Refresh();
}

void cmbScrollWheelDirection_Click(PrefsControls& controls) {
    guardProc("cmbScrollWheelDirection_Click", WHERE, [&] {
        // The direction is passed as the list's text, not its index.
        fObject(planetWidget).setZoomDirection(controls.ui.cmbScrollWheelDirection->currentText());
    });
}

void chkStoresFlag_Click(PrefsControls& controls, const PrefsRow& row) {
    guardProc((std::string(row.name) + "_Click").c_str(), WHERE,
              [&] { fRowSetting(row) = fFlag(fChecked(controls.rowControl(row))); });
}

void chkWidgetHidden_Click(PrefsControls& controls) {
    guardProc("chkWidgetHidden_Click", WHERE, [&] {
        const bool hidden = fChecked(*controls.ui.chkWidgetHidden);
        if (hidden) {
            // Hiding is left wholly to hideWidgetForAWhile; the lines below run only when the box
            // is cleared.
            hideWidgetForAWhile({"chkWidgetHidden_Click", WHERE, true});
            return;
        }
        fObject(planetWidget).setHidden(false);
        frmTimer().revealWidgetTimer.setEnabled(false);
        gblWidgetHidden = fFlag(false);
        // The cleared flag goes to the settings file at once instead of waiting for Save.
        sPutINISetting(PLANET_SECTION, QLatin1String(KEY_WIDGET_HIDDEN), gblWidgetHidden,
                       gblSettingsFile);
    });
}

void cmbAspectHidden_Click(PrefsControls& controls) {
    guardProc("cmbAspectHidden_Click", WHERE, [&] {
        const int index = controls.ui.cmbAspectHidden->currentIndex();
        // Index 1 hides the widget only in portrait and index 2 only in landscape; portrait with
        // index 2, or index 0 in either aspect, leaves it shown.
        const bool hidden = (gblAspectRatio == QLatin1String("portrait") && index == 1) ||
                            (gblAspectRatio == QLatin1String("landscape") && index == 2);
        fObject(planetWidget).setHiddenInOrientation(hidden);
    });
}

void chkPreventDragging_Click(PrefsControls& controls) {
    constexpr const char* PROC = "chkPreventDragging_Click";
    bool locked = false;
    guardStep(PROC, WHERE, [&] { locked = fChecked(*controls.ui.chkPreventDragging); });
    guardStep(PROC, WHERE, [&] { fObject(planetWidget).setLocked(locked); });
    guardStep(PROC, WHERE, [&] { gblPreventDragging = fFlag(locked); });
    guardStep(PROC, WHERE, [&] {
        const auto [left, top] = fCurrentPositionBoxes(controls.ui);
        // Locking fills the current orientation's boxes with the form's place, and unlocking
        // empties them.
        left->setText(locked ? QString::number(fPlanetForm().Left()) : QString());
    });
    guardStep(PROC, WHERE, [&] {
        const auto [left, top] = fCurrentPositionBoxes(controls.ui);
        top->setText(locked ? QString::number(fPlanetForm().Top()) : QString());
    });
}

void cmbDebug_Click(PrefsControls& controls) {
    constexpr const char* PROC = "cmbDebug_Click";
    int index = -1;
    guardStep(PROC, WHERE, [&] { index = controls.ui.cmbDebug->currentIndex(); });
    // Any other index, such as -1 with no selection, changes nothing.
    if (index != 0 && index != 1) {
        return;
    }
    const bool on = index == 1;
    guardStep(PROC, WHERE, [&] { showEditorPathOrExample(controls, on); });
    const PrefsUi& ui = controls.ui;
    for (QWidget* control :
         std::initializer_list<QWidget*>{ui.txtDefaultEditor, ui.txtDefaultEditorLabel,
                                         ui.btnDefaultEditor, ui.txtDefaultEditorNote}) {
        // The editor box, its label, its button and its note go on and off together with
        // debugging.
        guardStep(PROC, WHERE, [&] { control->setEnabled(on); });
    }
}

void cmbWidgetPosition_Click(PrefsControls& controls) {
    constexpr const char* PROC = "cmbWidgetPosition_Click";
    bool byPercent = false;
    guardStep(PROC, WHERE, [&] { byPercent = controls.ui.cmbWidgetPosition->currentIndex() == 1; });
    for (QComboBox* list : {controls.ui.cmbWidgetLandscape, controls.ui.cmbWidgetPortrait}) {
        guardStep(PROC, WHERE, [&] {
            if (byPercent) {
                // Percent placement resets both orientation lists to their first item and disables
                // them along with all four position boxes; otherwise they are enabled and keep
                // their selection.
                list->setCurrentIndex(0);
            }
            list->setEnabled(!byPercent);
        });
    }
    for (QLineEdit* box : fPositionBoxes(controls.ui)) {
        guardStep(PROC, WHERE, [&] { box->setEnabled(!byPercent); });
    }
}
