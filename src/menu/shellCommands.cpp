#include "menu/shellCommands.h"

#include "platform/services.h"
#include "settings/globals.h"
#include "util/errorReport.h"
#include "util/fileHelpers.h"
#include "widgets/helpFile.h"

namespace {
constexpr const char* WHERE = "Form menuForm";
const QString CONFIRMATION_TITLE = QStringLiteral("planet Widget Confirmation Message");

// Hands target to the desktop when it is there. A target that is not there is
// explained at once; an opener that cannot be started, or that answers it could
// not open the target, once it has answered: the widget goes on meanwhile.
void openOrExplain(const QString& target, bool present, const QString& failedText,
                   const QString& absentText) {
    if (!present) {
        fMsgBox(absentText, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
                CONFIRMATION_TITLE);
        return;
    }
    platform::services().shell->openWatched(target, QString(),
                                            [failedText] { fMsgBox(failedText); });
}

QString fNoWorkingFolderText(const QString& what, const QString& target) {
    return QStringLiteral("Having a bit of a problem opening ") + what + QStringLiteral(" - ") +
           target + QStringLiteral(" It doesn't seem to have a valid working directory set.");
}
} // namespace

void mnuHelpHTM_Click() {
    guardProc("mnuHelpHTM_Click", WHERE, [] {
        if (fFExists(fHelpFilePath())) {
            openHelpFile("mnuHelpHTM_Click", WHERE);
        } else {
            fMsgBox(QStringLiteral(
                "The help file - planet.html.html- is missing from the help folder."));
        }
    });
}

void mnuAppFolder_Click() {
    guardProc("mnuAppFolder_Click", WHERE, [] {
        const QString folder = fProgramFolder();
        openOrExplain(folder, fDirExists(folder), QStringLiteral("Attempt to open folder failed."),
                      fNoWorkingFolderText(QStringLiteral("a folder for this widget"), folder));
    });
}

void mnuEditWidget_Click() {
    guardProc("mnuEditWidget_Click", WHERE, [] {
        openOrExplain(
            gblDefaultEditor, fFExists(gblDefaultEditor),
            QStringLiteral("Attempt to open the IDE for this widget failed."),
            fNoWorkingFolderText(QStringLiteral("an IDE for this widgt"), gblDefaultEditor));
    });
}
