/*
 * Stores each kept value as a dynamic property on its control and reads it back as a QString; no
 * property means nothing is kept.
 */
#include "prefs/values/prefsKeptValues.h"

#include "prefs/model/controlKindOps.h"

#include <QVariant>
#include <QWidget>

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
    // For a control kind with no onChange, the value stays until forgetKeptValue is called; the
    // single-shot connection forgets it at the first change only.
    if (const auto onChange = fKindOps(fControlKind(control)).onChange) {
        onChange(control, forget, Qt::SingleShotConnection);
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
