/*
 * Searches `controls.all()` in order and returns the first control whose object name equals the
 * name, or nullptr.
 */
#include "prefsNamedControl.h"

QWidget* fNamedControl(const PrefsControls& controls, const QString& name) {
    for (QWidget* control : controls.all()) {
        if (control->objectName() == name) {
            return control;
        }
    }
    return nullptr;
}
