/*
 * Finds a control by object name: the first match in list order, else nullptr.
 */
#include "prefs/prefsControls.h"

QWidget* PrefsControls::find(const QString& name) const {
    for (QWidget* control : m_controls) {
        if (control->objectName() == name) {
            return control;
        }
    }
    return nullptr;
}
