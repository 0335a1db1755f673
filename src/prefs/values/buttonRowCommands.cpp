// The Help button opens the help file through the desktop's opener; Close
// closes the window.
#include "prefs/values/buttonRowCommands.h"

#include "prefs/model/prefsControls.h"
#include "util/errorReport.h"
#include "util/fileHelpers.h"
#include "widgets/helpFile.h"

void btnHelp_Click() {
    guardProc("btnHelp_Click", "Form planetPrefs", [] {
        if (fFExists(fHelpFilePath())) {
            openHelpFile("btnHelp_Click", "Form planetPrefs");
            return;
        }
        fMsgBox(QStringLiteral("%Err-I-ErrorNumber 11 - The help file - planet Help.html - is "
                               "missing from the help folder."));
    });
}

void btnCancel_Click(PrefsControls& controls) {
    if (controls.closeWindow) {
        controls.closeWindow();
    }
}
