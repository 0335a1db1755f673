#pragma once
// Values Save writes for controls that do not show them: a stored value the
// control could not take when the window loaded (until the control changes),
// and the editor path behind the example text while debugging is off.
#include <QString>
#include <optional>

class PlanetPrefs;
class QWidget;

void keepValue(PlanetPrefs& form, const QString& control, const QString& value);
// Kept until the control's value changes, by the user or by another control.
void keepValueUntilChanged(PlanetPrefs& form, QWidget& control, const QString& value);
void forgetKeptValue(PlanetPrefs& form, const QString& control);
std::optional<QString> fKeptValue(const PlanetPrefs& form, const QString& control);
