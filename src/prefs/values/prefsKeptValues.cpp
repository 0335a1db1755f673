#include "prefs/values/prefsKeptValues.h"

#include "prefs/window/planetPrefs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

void keepValue(PlanetPrefs& form, const QString& control, const QString& value) {
    form.prefsKeptValues.insert(control, value);
}

void keepValueUntilChanged(PlanetPrefs& form, QWidget& control, const QString& value) {
    const QString name = control.objectName();
    keepValue(form, name, value);
    const auto forget = [&form, name] { forgetKeptValue(form, name); };
    constexpr auto once = Qt::SingleShotConnection;
    if (auto* box = qobject_cast<QCheckBox*>(&control)) {
        QObject::connect(box, &QCheckBox::stateChanged, &form, forget, once);
    } else if (auto* list = qobject_cast<QComboBox*>(&control)) {
        QObject::connect(list, &QComboBox::currentIndexChanged, &form, forget, once);
    } else if (auto* slider = qobject_cast<QSlider*>(&control)) {
        QObject::connect(slider, &QSlider::valueChanged, &form, forget, once);
    } else if (auto* text = qobject_cast<QLineEdit*>(&control)) {
        QObject::connect(text, &QLineEdit::textChanged, &form, forget, once);
    }
}

void forgetKeptValue(PlanetPrefs& form, const QString& control) {
    form.prefsKeptValues.remove(control);
}

std::optional<QString> fKeptValue(const PlanetPrefs& form, const QString& control) {
    const auto kept = form.prefsKeptValues.constFind(control);
    if (kept == form.prefsKeptValues.cend()) {
        return std::nullopt;
    }
    return *kept;
}
