#include "prefs/model/prefsControlKinds.h"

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
constexpr const char* LINK_PROPERTY = "prefsLinkLabel";
} // namespace

PrefsControlKind fPrefsControlKind(const QWidget& control) {
    // Labels and text areas are frames too: the narrower kinds come first.
    if (qobject_cast<const QPushButton*>(&control)) {
        return PrefsControlKind::Button;
    }
    if (qobject_cast<const QComboBox*>(&control)) {
        return PrefsControlKind::ComboBox;
    }
    if (qobject_cast<const QLineEdit*>(&control) || qobject_cast<const QPlainTextEdit*>(&control)) {
        return PrefsControlKind::TextBox;
    }
    if (qobject_cast<const QCheckBox*>(&control)) {
        return PrefsControlKind::CheckBox;
    }
    if (qobject_cast<const QSlider*>(&control)) {
        return PrefsControlKind::Slider;
    }
    if (qobject_cast<const QLabel*>(&control)) {
        return control.objectName().startsWith(QLatin1String("img")) ? PrefsControlKind::Image
                                                                     : PrefsControlKind::Label;
    }
    if (qobject_cast<const QFrame*>(&control) || qobject_cast<const QGroupBox*>(&control)) {
        return PrefsControlKind::Frame;
    }
    return PrefsControlKind::Other;
}

bool fShowsText(PrefsControlKind kind) {
    return kind != PrefsControlKind::Slider && kind != PrefsControlKind::Image &&
           kind != PrefsControlKind::Other;
}

void markLinkLabel(QWidget& label) {
    label.setProperty(LINK_PROPERTY, true);
}

bool fIsLinkLabel(const QWidget& control) {
    return control.property(LINK_PROPERTY).toBool();
}
