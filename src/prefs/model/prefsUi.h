#pragma once
// The controls of the preferences window that code reaches by their names, one
// typed member each, as a designer's form gives its controls. The window fills
// them once, after it has built its controls (fillPrefsUi); a member's name is
// the control's name. Controls that code reaches through their row or tab, as
// the walkers of the tables do, need no member.
#include "util/objectRef.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSlider;

// A member of the struct: reaching one the fill could not set is the
// runtime's error 91, reported like any other failure, never a crash.
template <class T> class PrefsRef {
public:
    PrefsRef() = default;
    // Implicit both ways, so a member reads as the pointer it holds.
    PrefsRef(T* control) : m_control(control) {}
    T* operator->() const { return &fObject(m_control); }
    T& operator*() const { return fObject(m_control); }
    operator T*() const { return m_control; }

private:
    T* m_control = nullptr;
};

struct PrefsUi {
    // The button row under the pages.
    PrefsRef<QPushButton> btnSave;
    PrefsRef<QPushButton> btnCancel;
    PrefsRef<QPushButton> btnHelp;
    PrefsRef<QLabel> lblAsterix;
    PrefsRef<QCheckBox> chkEnableResizing;

    // Configuration.
    PrefsRef<QSlider> sliGaugeSize;
    PrefsRef<QComboBox> cmbScrollWheelDirection;

    // Fonts.
    PrefsRef<QLineEdit> txtPrefsFont;
    PrefsRef<QLineEdit> txtPrefsFontSize;
    PrefsRef<QLineEdit> txtPrefsFontCurrentSize;
    PrefsRef<QLabel> lblCurrentFontsTab;

    // Position.
    PrefsRef<QComboBox> cmbAspectHidden;
    PrefsRef<QComboBox> cmbWidgetPosition;
    PrefsRef<QComboBox> cmbWidgetLandscape;
    PrefsRef<QComboBox> cmbWidgetPortrait;
    PrefsRef<QLineEdit> txtLandscapeHoffset;
    PrefsRef<QLineEdit> txtLandscapeVoffset;
    PrefsRef<QLineEdit> txtPortraitHoffset;
    PrefsRef<QLineEdit> txtPortraitYoffset;
    PrefsRef<QCheckBox> chkPreventDragging;

    // Development.
    PrefsRef<QComboBox> cmbDebug;
    PrefsRef<QLineEdit> txtOpenFile;
    PrefsRef<QFrame> fraDefaultEditor;
    PrefsRef<QLineEdit> txtDefaultEditor;
    PrefsRef<QLabel> txtDefaultEditorLabel;
    PrefsRef<QLabel> txtDefaultEditorNote;
    PrefsRef<QPushButton> btnDefaultEditor;
    PrefsRef<QLabel> lblGitHub;

    // Window.
    PrefsRef<QGroupBox> fraWindow;
    PrefsRef<QLabel> cmbWindowLevelNote;
    PrefsRef<QCheckBox> chkWidgetHidden;
    PrefsRef<QSlider> sliOpacity;

    // About.
    PrefsRef<QGroupBox> fraAbout;
    PrefsRef<QLabel> lblMajorVersion;
    PrefsRef<QLabel> lblMinorVersion;
    PrefsRef<QLabel> lblRevisionNum;
    PrefsRef<QPlainTextEdit> txtAboutText;
    PrefsRef<QFrame> fraScrollbarCover;
};
