/*
 * Switches Save on by enabling the controls' btnSave button.
 */
#include "prefs/model/prefsSaveSwitch.h"

#include "prefs/model/prefsControls.h"

#include <QPushButton>

void enableSave(PrefsControls& controls) {
    controls.ui.btnSave->setEnabled(true);
}
