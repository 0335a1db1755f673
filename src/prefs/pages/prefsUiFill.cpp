/*
 * Fills the typed members of PrefsUi from the built controls by object name, in one pass.
 * NamedControls indexes controls.all() by name once, keeping the first control of any repeated
 * name. Each fill call looks up one name, casts the control to the member's class with
 * qobject_cast and stores it through fObject. The finished PrefsUi is copied into controls.ui only
 * after every member has been looked up.
 */
#include "prefs/pages/prefsUiFill.h"

#include "prefs/model/prefsControls.h"
#include "util/objectRef.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>

namespace {

// The built controls by name, the first of a name in the order they were built.
class NamedControls {
public:
    explicit NamedControls(const QList<QWidget*>& controls) {
        for (QWidget* control : controls) {
            // If two controls share a name, the one built first wins. Example: a second "btnSave"
            // added later is never returned.
            if (!m_byName.contains(control->objectName())) {
                m_byName.insert(control->objectName(), control);
            }
        }
    }

    // A missing name makes value() return nullptr, and a control of another class makes
    // qobject_cast return nullptr. Either way fObject receives nullptr.
    template <class T> void operator()(PrefsRef<T>& member, const char* name) const {
        member = &fObject(qobject_cast<T*>(m_byName.value(QString::fromUtf8(name))));
    }

private:
    QHash<QString, QWidget*> m_byName;
};

} // namespace

void fillPrefsUi(PrefsControls& controls) {
    // Filled locally and assigned to controls.ui only at the end.
    PrefsUi ui;
    const NamedControls fill(controls.all());
    fill(ui.btnSave, "btnSave");
    fill(ui.btnCancel, "btnCancel");
    fill(ui.btnHelp, "btnHelp");
    fill(ui.lblAsterix, "lblAsterix");
    fill(ui.chkEnableResizing, "chkEnableResizing");
    fill(ui.sliGaugeSize, "sliGaugeSize");
    fill(ui.cmbScrollWheelDirection, "cmbScrollWheelDirection");
    fill(ui.txtPrefsFont, "txtPrefsFont");
    fill(ui.txtPrefsFontSize, "txtPrefsFontSize");
    fill(ui.txtPrefsFontCurrentSize, "txtPrefsFontCurrentSize");
    fill(ui.lblCurrentFontsTab, "lblCurrentFontsTab");
    fill(ui.cmbAspectHidden, "cmbAspectHidden");
    fill(ui.cmbWidgetPosition, "cmbWidgetPosition");
    fill(ui.cmbWidgetLandscape, "cmbWidgetLandscape");
    fill(ui.cmbWidgetPortrait, "cmbWidgetPortrait");
    fill(ui.txtLandscapeHoffset, "txtLandscapeHoffset");
    fill(ui.txtLandscapeVoffset, "txtLandscapeVoffset");
    fill(ui.txtPortraitHoffset, "txtPortraitHoffset");
    fill(ui.txtPortraitYoffset, "txtPortraitYoffset");
    fill(ui.chkPreventDragging, "chkPreventDragging");
    fill(ui.cmbDebug, "cmbDebug");
    fill(ui.txtOpenFile, "txtOpenFile");
    fill(ui.fraDefaultEditor, "fraDefaultEditor");
    fill(ui.txtDefaultEditor, "txtDefaultEditor");
    // These two are the label and note the builder makes for the txtDefaultEditor row (its name +
    // "Label" and + "Note").
    fill(ui.txtDefaultEditorLabel, "txtDefaultEditorLabel");
    fill(ui.txtDefaultEditorNote, "txtDefaultEditorNote");
    fill(ui.btnDefaultEditor, "btnDefaultEditor");
    fill(ui.lblGitHub, "lblGitHub");
    fill(ui.fraWindow, "fraWindow");
    // The note the builder makes for the cmbWindowLevel row.
    fill(ui.cmbWindowLevelNote, "cmbWindowLevelNote");
    fill(ui.chkWidgetHidden, "chkWidgetHidden");
    fill(ui.sliOpacity, "sliOpacity");
    fill(ui.fraAbout, "fraAbout");
    fill(ui.lblMajorVersion, "lblMajorVersion");
    fill(ui.lblMinorVersion, "lblMinorVersion");
    fill(ui.lblRevisionNum, "lblRevisionNum");
    fill(ui.txtAboutText, "txtAboutText");
    fill(ui.fraScrollbarCover, "fraScrollbarCover");
    controls.ui = ui;
}
