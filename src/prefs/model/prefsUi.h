#pragma once
// The controls of the preferences window that code reaches by their names, one
// typed member each, as a designer's form gives its controls. The window fills
// them once, after it has built its controls (fillPrefsUi); a member's name is
// the control's name. Controls that code reaches through their row or tab, as
// the walkers of the tables do, need no member.
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSlider;

struct PrefsUi {
    // The button row under the pages.
    QPushButton* btnSave = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;
    QLabel* lblAsterix = nullptr;
    QCheckBox* chkEnableResizing = nullptr;

    // Configuration.
    QSlider* sliGaugeSize = nullptr;
    QComboBox* cmbScrollWheelDirection = nullptr;

    // Fonts.
    QLineEdit* txtPrefsFont = nullptr;
    QLineEdit* txtPrefsFontSize = nullptr;
    QLineEdit* txtPrefsFontCurrentSize = nullptr;
    QLabel* lblCurrentFontsTab = nullptr;

    // Position.
    QComboBox* cmbAspectHidden = nullptr;
    QComboBox* cmbWidgetPosition = nullptr;
    QComboBox* cmbWidgetLandscape = nullptr;
    QComboBox* cmbWidgetPortrait = nullptr;
    QLineEdit* txtLandscapeHoffset = nullptr;
    QLineEdit* txtLandscapeVoffset = nullptr;
    QLineEdit* txtPortraitHoffset = nullptr;
    QLineEdit* txtPortraitYoffset = nullptr;
    QCheckBox* chkPreventDragging = nullptr;

    // Development.
    QComboBox* cmbDebug = nullptr;
    QLineEdit* txtOpenFile = nullptr;
    QFrame* fraDefaultEditor = nullptr;
    QLineEdit* txtDefaultEditor = nullptr;
    QLabel* txtDefaultEditorLabel = nullptr;
    QLabel* txtDefaultEditorNote = nullptr;
    QPushButton* btnDefaultEditor = nullptr;
    QLabel* lblGitHub = nullptr;

    // Window.
    QGroupBox* fraWindow = nullptr;
    QLabel* cmbWindowLevelNote = nullptr;
    QCheckBox* chkWidgetHidden = nullptr;
    QSlider* sliOpacity = nullptr;

    // About.
    QGroupBox* fraAbout = nullptr;
    QLabel* lblMajorVersion = nullptr;
    QLabel* lblMinorVersion = nullptr;
    QLabel* lblRevisionNum = nullptr;
    QPlainTextEdit* txtAboutText = nullptr;
    QFrame* fraScrollbarCover = nullptr;
};
