#pragma once
// Values Save writes for controls that do not show them: a stored value the
// control could not take when the window loaded (until the control changes),
// and the editor path behind the example text while debugging is off. Each is
// kept on its control, so it goes when the control goes.
#include <QString>
#include <optional>

class QWidget;

void keepValue(QWidget& control, const QString& value);
// Kept until the control's value changes, by the user or by another control.
void keepValueUntilChanged(QWidget& control, const QString& value);
void forgetKeptValue(QWidget& control);
std::optional<QString> fKeptValue(const QWidget& control);
