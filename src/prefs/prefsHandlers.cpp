/*
 * Connects the preferences controls to their change handlers and holds those handlers.
 * connectPrefsHandlers walks handlerTable, looks up each control by name and connects the change
 * signal that fits its widget type, wrapping every call in guardProc. Most rows only enable Save.
 * The others also push the new value to the planet widget and into the gbl globals, and the
 * widget-hidden box also writes the settings file at once. While debugging is off, the
 * default-editor box shows an example path and keeps the real path aside as a kept value.
 */
#include "prefs/prefsHandlers.h"

#include "framework/cForm.h"
#include "placement/frmTimer.h"
#include "prefs/planetPrefs.h"
#include "prefs/prefsCommands.h"
#include "prefs/prefsKeptValues.h"
#include "prefs/prefsResize.h"
#include "settings/globals.h"
#include "settings/iniFile.h"
#include "settings/settingFlags.h"
#include "settings/settingNumbers.h"
#include "settings/settingsKeyNames.h"
#include "util/objectRef.h"
#include "widgets/cfMain.h"
#include "widgets/cwPlanet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <array>

namespace {

constexpr const char* WHERE = "Form planetPrefs";
// What the default-editor box shows while debugging is off.
constexpr auto EXAMPLE_EDITOR_PATH = "eg. /home/yourname/src/planet/CMakeLists.txt";

using Handler = void (*)(PlanetPrefs&);

// One row of handlerTable: a control's object name and the handler its change signal runs.
struct HandlerRow {
    const char* control;
    Handler handler;
};

// A control named here but missing from the form is skipped, because find returns nullptr and
// connectChange returns early.
const std::array handlerTable = std::to_array<HandlerRow>({
    {"chkGaugeFunctions", enableSave},
    {"chkGenStartup", enableSave},
    {"chkEnableTooltips", enableSave},
    {"chkEnableBalloonTooltips", chkEnableBalloonTooltips_Click},
    {"chkEnableResizing", chkEnableResizing_Click},
    {"chkShowTaskbar", chkShowTaskbar_Click},
    {"chkEnableSounds", enableSave},
    {"chkPreventDragging", chkPreventDragging_Click},
    {"chkIgnoreMouse", chkIgnoreMouse_Click},
    {"chkWidgetHidden", chkWidgetHidden_Click},
    {"cmbScrollWheelDirection", cmbScrollWheelDirection_Click},
    {"cmbAspectHidden", cmbAspectHidden_Click},
    {"cmbWidgetPosition", cmbWidgetPosition_Click},
    {"cmbWidgetLandscape", enableSave},
    {"cmbWidgetPortrait", enableSave},
    {"cmbDebug", cmbDebug_Click},
    {"cmbWindowLevel", enableSave},
    {"cmbHidingTime", enableSave},
    {"txtDblClickCommand", enableSave},
    {"txtOpenFile", enableSave},
    {"txtDefaultEditor", txtDefaultEditor_Change},
    {"txtPrefsFont", enableSave},
    {"txtLandscapeHoffset", enableSave},
    {"txtLandscapeVoffset", enableSave},
    {"txtPortraitHoffset", enableSave},
    {"txtPortraitYoffset", enableSave},
    {"sliGaugeSize", sliGaugeSize_Change},
    {"sliOpacity", sliOpacity_Change},
});

// The four position boxes, landscape first.
constexpr std::array<const char*, 4> positionBoxes = {"txtLandscapeHoffset", "txtLandscapeVoffset",
                                                      "txtPortraitHoffset", "txtPortraitYoffset"};

// Chooses the signal by widget type: stateChanged for check boxes, currentIndexChanged for combo
// boxes, textChanged for line edits and valueChanged for sliders. Any other widget type is left
// unconnected. form is the context object, so each connection ends when the form is destroyed.
void connectChange(PlanetPrefs& form, QWidget* control, Handler handler) {
    if (!control) {
        return;
    }
    // A handler without a report of its own still never lets a failure reach Qt.
    const auto run = [&form, handler, proc = control->objectName().toStdString() + "_Change"] {
        // The lambda owns its copy of proc, so the c_str pointer stays valid for every call.
        guardProc(proc.c_str(), WHERE, [&] { handler(form); });
    };
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
        QObject::connect(box, &QCheckBox::stateChanged, &form, run);
    } else if (auto* list = qobject_cast<QComboBox*>(control)) {
        QObject::connect(list, &QComboBox::currentIndexChanged, &form, run);
    } else if (auto* text = qobject_cast<QLineEdit*>(control)) {
        QObject::connect(text, &QLineEdit::textChanged, &form, run);
    } else if (auto* slider = qobject_cast<QSlider*>(control)) {
        QObject::connect(slider, &QSlider::valueChanged, &form, run);
    }
}

// Only Qt::Checked counts; a partially checked box reads as false.
bool fChecked(PlanetPrefs& form, const char* box) {
    return form.controls().get<QCheckBox>(QString::fromUtf8(box)).checkState() == Qt::Checked;
}

int fSliderValue(PlanetPrefs& form, const char* slider) {
    return form.controls().get<QSlider>(QString::fromUtf8(slider)).value();
}

// Turns a bool into the stored SETTING_ON or SETTING_OFF text.
QString fFlag(bool on) {
    return on ? SETTING_ON : SETTING_OFF;
}

QLineEdit& fBox(PlanetPrefs& form, const char* name) {
    return form.controls().get<QLineEdit>(QString::fromUtf8(name));
}

// The two position boxes of the orientation the screen is in now.
std::pair<QLineEdit*, QLineEdit*> fCurrentPositionBoxes(PlanetPrefs& form) {
    // Any aspect other than exactly "landscape", including an empty one, picks the portrait boxes.
    const bool landscape = gblAspectRatio == QLatin1String("landscape");
    return {&fBox(form, landscape ? positionBoxes[0] : positionBoxes[2]),
            &fBox(form, landscape ? positionBoxes[1] : positionBoxes[3])};
}

// The example is only ever shown: Save writes the path behind it, and turning
// debugging on again brings that path back.
void showEditorPathOrExample(PlanetPrefs& form, bool showPath) {
    const QString name = QStringLiteral("txtDefaultEditor");
    QLineEdit& box = fBox(form, "txtDefaultEditor");
    const QString example = QString::fromUtf8(EXAMPLE_EDITOR_PATH);
    // Turning debugging on puts back the kept path, or gblDefaultEditor when nothing is kept, and
    // drops the kept value. setText fires textChanged, so txtDefaultEditor_Change also runs and
    // enables Save.
    if (showPath) {
        const QString path = fKeptValue(form, name).value_or(gblDefaultEditor);
        forgetKeptValue(form, name);
        box.setText(path);
    } else if (box.text() != example) {
        keepValue(form, name, box.text());
        box.setText(example);
    }
}

} // namespace

// Runs on every text change of the box. Writing the example text leaves the kept path in place, so
// only a real path discards it.
void txtDefaultEditor_Change(PlanetPrefs& form) {
    enableSave(form);
    // A path put in the box (by the load or the file chooser) replaces the one behind the example.
    if (fBox(form, "txtDefaultEditor").text() != QString::fromUtf8(EXAMPLE_EDITOR_PATH)) {
        forgetKeptValue(form, QStringLiteral("txtDefaultEditor"));
    }
}

// Meant to run once per form: a second call would connect every handler again, and each change
// would then run twice.
void connectPrefsHandlers(PlanetPrefs& form) {
    for (const HandlerRow& row : handlerTable) {
        connectChange(form, form.controls().find(QString::fromUtf8(row.control)), row.handler);
    }
    // The opacity slider's Click does what the plain handlers do.
    QObject::connect(&form.controls().get<QSlider>(QStringLiteral("sliOpacity")),
                     &QSlider::sliderPressed, &form, [&form] { enableSave(form); });
    connectPrefsCommands(form);
}

// Every change handler below calls this first, so any edit makes Save available.
void enableSave(PlanetPrefs& form) {
    form.controls().get<QPushButton>(QStringLiteral("btnSave")).setEnabled(true);
}

// The slider is in percent. A value of 150 sets the zoom to 1.5 and stores "150" in gblGaugeSize.
void sliGaugeSize_Change(PlanetPrefs& form) {
    enableSave(form);
    const int value = fSliderValue(form, "sliGaugeSize");
    fObject(planetWidget).setZoom(value / 100.0);
    gblGaugeSize = QString::number(value);
}

void followGaugeSize(PlanetPrefs& form) {
    auto& slider = form.controls().get<QSlider>(QStringLiteral("sliGaugeSize"));
    // The size is already in place; the slider only shows it, so Save stays as it was.
    const QSignalBlocker quiet(slider);
    // The blocker lasts until the function returns, so the valueChanged from setValue never
    // reaches sliGaugeSize_Change.
    slider.setValue(fSettingWhole(gblGaugeSize));
}

// Percent to fraction: 40 gives an opacity of 0.4 and stores "40" in gblOpacity.
void sliOpacity_Change(PlanetPrefs& form) {
    enableSave(form);
    const int value = fSliderValue(form, "sliOpacity");
    cwPlanet& planet = fObject(planetWidget);
    planet.setOpacity(value / 100.0);
    gblOpacity = QString::number(value);
    // The widget's opacity setter only stores; the "*" promises the change shows now.
    planet.Widget().Refresh();
}

// Passes the selected item's visible text to setZoomDirection, not its index.
void cmbScrollWheelDirection_Click(PlanetPrefs& form) {
    guardProc("cmbScrollWheelDirection_Click", WHERE, [&] {
        enableSave(form);
        fObject(planetWidget)
            .setZoomDirection(form.controls()
                                  .get<QComboBox>(QStringLiteral("cmbScrollWheelDirection"))
                                  .currentText());
    });
}

// Updates only the global. Nothing is written to the settings file here, unlike
// chkWidgetHidden_Click.
void chkShowTaskbar_Click(PlanetPrefs& form) {
    guardProc("chkShowTaskbar_Click", WHERE, [&] {
        enableSave(form);
        gblShowTaskbar = fFlag(fChecked(form, "chkShowTaskbar"));
    });
}

void chkEnableBalloonTooltips_Click(PlanetPrefs& form) {
    guardProc("chkEnableBalloonTooltips_Click", WHERE, [&] {
        enableSave(form);
        gblEnableBalloonTooltips = fFlag(fChecked(form, "chkEnableBalloonTooltips"));
    });
}

void chkIgnoreMouse_Click(PlanetPrefs& form) {
    guardProc("chkIgnoreMouse_Click", WHERE, [&] {
        enableSave(form);
        gblIgnoreMouse = fFlag(fChecked(form, "chkIgnoreMouse"));
    });
}

// Hiding the widget enables revealWidgetTimer, and showing it disables that timer. This is the
// only check-box handler here that writes its flag to the settings file straight away.
void chkWidgetHidden_Click(PlanetPrefs& form) {
    guardProc("chkWidgetHidden_Click", WHERE, [&] {
        enableSave(form);
        const bool hidden = fChecked(form, "chkWidgetHidden");
        fObject(planetWidget).setHidden(hidden);
        frmTimer().revealWidgetTimer.setEnabled(hidden);
        gblWidgetHidden = fFlag(hidden);
        sPutINISetting(PLANET_SECTION, QLatin1String(KEY_WIDGET_HIDDEN), gblWidgetHidden,
                       gblSettingsFile);
    });
}

// Index 1 hides the widget only in portrait, and index 2 only in landscape. Index 0, or any
// mismatch, shows it. For example, landscape with index 1 gives hidden false.
void cmbAspectHidden_Click(PlanetPrefs& form) {
    guardProc("cmbAspectHidden_Click", WHERE, [&] {
        enableSave(form);
        const int index =
            form.controls().get<QComboBox>(QStringLiteral("cmbAspectHidden")).currentIndex();
        const bool hidden = (gblAspectRatio == QLatin1String("portrait") && index == 1) ||
                            (gblAspectRatio == QLatin1String("landscape") && index == 2);
        fObject(planetWidget).setHidden(hidden);
    });
}

// Each step is wrapped in its own guardStep, so a failing step is reported under PROC and the
// later steps still run. If reading the check box fails, locked stays false.
void chkPreventDragging_Click(PlanetPrefs& form) {
    constexpr const char* PROC = "chkPreventDragging_Click";
    guardStep(PROC, WHERE, [&] { enableSave(form); });
    bool locked = false;
    guardStep(PROC, WHERE, [&] { locked = fChecked(form, "chkPreventDragging"); });
    guardStep(PROC, WHERE, [&] { fObject(planetWidget).setLocked(locked); });
    guardStep(PROC, WHERE, [&] { gblPreventDragging = fFlag(locked); });
    guardStep(PROC, WHERE, [&] {
        // When locked, the current orientation's boxes receive the planet form's Left and Top;
        // when unlocked, both are cleared. Each setText fires textChanged, which only enables
        // Save.
        const auto [left, top] = fCurrentPositionBoxes(form);
        left->setText(locked ? QString::number(fPlanetForm().Left()) : QString());
    });
    guardStep(PROC, WHERE, [&] {
        const auto [left, top] = fCurrentPositionBoxes(form);
        top->setText(locked ? QString::number(fPlanetForm().Top()) : QString());
    });
}

void cmbDebug_Click(PlanetPrefs& form) {
    constexpr const char* PROC = "cmbDebug_Click";
    guardStep(PROC, WHERE, [&] { enableSave(form); });
    // index stays -1 if reading the box fails. Any index other than 0 (off) or 1 (on) leaves
    // everything as it is.
    int index = -1;
    guardStep(PROC, WHERE, [&] {
        index = form.controls().get<QComboBox>(QStringLiteral("cmbDebug")).currentIndex();
    });
    if (index != 0 && index != 1) {
        return;
    }
    const bool on = index == 1;
    guardStep(PROC, WHERE, [&] { showEditorPathOrExample(form, on); });
    // The four editor controls are enabled when debugging is on and disabled when it is off. A
    // missing control raises error 91 inside its own step, and the remaining controls are still
    // handled.
    for (const char* name : {"txtDefaultEditor", "txtDefaultEditorLabel", "btnDefaultEditor",
                             "txtDefaultEditorNote"}) {
        guardStep(PROC, WHERE, [&] {
            QWidget* control = form.controls().find(QString::fromUtf8(name));
            if (!control) {
                raiseError(91, QStringLiteral("Object variable or With block variable not set"));
            }
            control->setEnabled(on);
        });
    }
}

void cmbWidgetPosition_Click(PlanetPrefs& form) {
    constexpr const char* PROC = "cmbWidgetPosition_Click";
    guardStep(PROC, WHERE, [&] { enableSave(form); });
    // Index 1 means positions are given by percent. Any other index, or a failed read, leaves
    // byPercent false.
    bool byPercent = false;
    guardStep(PROC, WHERE, [&] {
        byPercent =
            form.controls().get<QComboBox>(QStringLiteral("cmbWidgetPosition")).currentIndex() == 1;
    });
    // With percent positions, both orientation lists are reset to their first item and disabled.
    // setCurrentIndex fires their change signal, which enables Save. With any other index, the
    // lists are enabled and keep their item.
    for (const char* name : {"cmbWidgetLandscape", "cmbWidgetPortrait"}) {
        guardStep(PROC, WHERE, [&] {
            auto& list = form.controls().get<QComboBox>(QString::fromUtf8(name));
            if (byPercent) {
                list.setCurrentIndex(0);
            }
            list.setEnabled(!byPercent);
        });
    }
    // The four position boxes follow the same rule: disabled for percent positions, enabled
    // otherwise.
    for (const char* name : positionBoxes) {
        guardStep(PROC, WHERE, [&] { fBox(form, name).setEnabled(!byPercent); });
    }
}
