/*
 * Keeps a widget's kind as an integer dynamic property on the widget itself.
 */
#include "prefs/model/prefsControlKinds.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr const char* KIND_PROPERTY = "prefsControlKind";
} // namespace

void tagControlKind(QWidget& control, ControlKind kind) {
    control.setProperty(KIND_PROPERTY, int(kind));
}

ControlKind fControlKind(const QWidget& control) {
    const QVariant kind = control.property(KIND_PROPERTY);
    // An untagged widget reads as Other. A stored integer is cast without a range check.
    return kind.isValid() ? ControlKind(kind.toInt()) : ControlKind::Other;
}
