#include "prefs/values/prefsKeptValues.h"

#include "framework/checkBoxChange.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

namespace {
constexpr const char* KEPT_PROPERTY = "prefsKeptValue";
} // namespace

void keepValue(QWidget& control, const QString& value) {
    control.setProperty(KEPT_PROPERTY, value);
}

void keepValueUntilChanged(QWidget& control, const QString& value) {
    keepValue(control, value);
    QWidget* kept = &control;
    const auto forget = [kept] { forgetKeptValue(*kept); };
    constexpr auto once = Qt::SingleShotConnection;
    if (auto* box = qobject_cast<QCheckBox*>(&control)) {
        QObject::connect(box, fw::checkBoxChanged, box, forget, once);
    } else if (auto* list = qobject_cast<QComboBox*>(&control)) {
        QObject::connect(list, &QComboBox::currentIndexChanged, list, forget, once);
    } else if (auto* slider = qobject_cast<QSlider*>(&control)) {
        QObject::connect(slider, &QSlider::valueChanged, slider, forget, once);
    } else if (auto* text = qobject_cast<QLineEdit*>(&control)) {
        QObject::connect(text, &QLineEdit::textChanged, text, forget, once);
    }
}

void forgetKeptValue(QWidget& control) {
    control.setProperty(KEPT_PROPERTY, QVariant());
}

std::optional<QString> fKeptValue(const QWidget& control) {
    const QVariant kept = control.property(KEPT_PROPERTY);
    if (!kept.isValid()) {
        return std::nullopt;
    }
    return kept.toString();
}
