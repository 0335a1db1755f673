// The About page's four buttons and the source link.
#include "prefs/values/aboutCommands.h"

#include "util/errorReport.h"
#include "widgets/linkCommands.h"
#include "widgets/links.h"

namespace {
constexpr const char* WHERE = "Form planetPrefs";

// Hands the page to the menu's command, which asks before it opens it.
void openThroughMenu(const char* proc, void (*command)()) {
    guardProc(proc, WHERE, command);
}
} // namespace

void btnUpdate_Click() {
    openThroughMenu("btnUpdate_Click", mnuLatest_Click);
}

void btnFacebook_Click() {
    openThroughMenu("btnFacebook_Click", mnuFacebook_Click);
}

void btnDonate_Click() {
    openThroughMenu("btnDonate_Click", mnuCoffee_ClickEvent);
}

void btnAboutDebugInfo_Click() {
    guardProc("btnAboutDebugInfo_Click", "form planetPrefs",
              [] { fMsgBox(QStringLiteral("The debug mode is not yet enabled.")); });
}

void lblGitHub_DblClick() {
    openLinkOnConfirmation(
        QStringLiteral(
            "This option opens a browser window and take you straight to Github. Proceed?"),
        LINK_SOURCE);
}
