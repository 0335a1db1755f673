// The About page's four buttons and the source link.
#include "prefs/values/prefsCommands.h"
#include "util/errorReport.h"
#include "util/programHooks.h"

namespace {
constexpr const char* WHERE = "Form planetPrefs";
}

void btnUpdate_Click() {
    guardProc("btnUpdate_Click", WHERE, [] { callHook(programHooks().mnuLatest_Click); });
}

void btnFacebook_Click() {
    guardProc("btnFacebook_Click", WHERE, [] { callHook(programHooks().mnuFacebook_Click); });
}

void btnAboutDebugInfo_Click() {
    guardProc("btnAboutDebugInfo_Click", "form planetPrefs",
              [] { fMsgBox(QStringLiteral("The debug mode is not yet enabled.")); });
}

void btnDonate_Click() {
    guardProc("btnDonate_Click", WHERE, [] { callHook(programHooks().mnuCoffee_ClickEvent); });
}

void lblGitHub_DblClick() {
    callHook(programHooks().openSourceLinkOnConfirmation,
             QStringLiteral(
                 "This option opens a browser window and take you straight to Github. Proceed?"));
}
