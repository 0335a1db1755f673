// The Help button: the help file through the desktop's opener.
#include "platform/services.h"
#include "prefs/prefsCommands.h"
#include "util/errorReport.h"
#include "util/fileHelpers.h"

// Opens Help.chm from the program's help folder through the platform shell service when the file
// exists. Otherwise it shows an error message instead.
void btnHelp_Click() {
    guardProc("btnHelp_Click", "Form planetPrefs", [] {
        const QString help = fProgramPath(QStringLiteral("\\help\\Help.chm"));
        if (fFExists(help)) {
            platform::services().shell->open(help, fProgramFolder());
            return;
        }
        fMsgBox(QStringLiteral("%Err-I-ErrorNumber 11 - The help file - planet Help.html - is "
                               "missing from the help folder."));
    });
}
