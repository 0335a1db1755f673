#include "prefs/model/prefsControls.h"

void PrefsControls::add(QWidget* control) {
    m_controls.append(control);
    if (!m_byName.contains(control->objectName())) { // the first of a name is the one found
        m_byName.insert(control->objectName(), control);
    }
}

QWidget* PrefsControls::find(const QString& name) const {
    const auto known = m_byName.constFind(name);
    if (known != m_byName.constEnd() && (*known)->objectName() == name) {
        return *known;
    }
    // Renamed since it was added: the first in order that bears the name now.
    for (QWidget* control : m_controls) {
        if (control->objectName() == name) {
            return control;
        }
    }
    return nullptr;
}
