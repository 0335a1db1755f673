/*
 * Menu click handlers that each open a link after asking for confirmation with a fixed prompt.
 * Every handler runs its work inside guardProc and passes it the handler's own name and one of two
 * location labels. Some handlers only forward to another handler, so their work passes through
 * more than one guard.
 */
#include "menu/linkCommands.h"

#include "menu/links.h"
#include "util/errorReport.h"

namespace {
// Location label passed by the handlers named with _Click.
constexpr const char* WHERE_LOWER_CASE = "form menuForm";
// Location label passed by the handlers named with _ClickEvent.
constexpr const char* WHERE_MODULE = "Module Module1";

// Each prompt is paired with one LINK_ constant in a single handler below.
const QString DONATE_PROMPT = QStringLiteral(
    " Help support the creation of more widgets like this, DO send us a coffee! This button "
    "opens a browser window and connects to the Kofi donate page for this widget). Will you be "
    "kind and proceed?");
const QString WIDGETS_PROMPT = QStringLiteral(
    " This button opens a browser window and connects to the page that shows all of our other "
    "widgets, so you can see what else we have made. Do you wish to proceed?");
const QString DOWNLOAD_PROMPT = QStringLiteral(
    "Download latest version of the program from github - this button opens a browser window "
    "and connects to the widget download page where you can check and download the latest "
    "SETUP.EXE file). Proceed?");
const QString SUPPORT_PROMPT = QStringLiteral(
    "Visiting the support page - this button opens a browser window and connects to our Github "
    "issues page where you can send us a support query. Proceed?");
const QString CHAT_PROMPT = QStringLiteral(
    "Visiting the Facebook chat page - this button opens a browser window and connects to our "
    "Facebook chat page. Proceed?");
} // namespace

// The integer argument is ignored; the work runs through mnuCoffee_ClickEvent.
void mnuCoffee_Click(int) {
    mnuCoffee_ClickEvent();
}

void mnuCoffee_ClickEvent() {
    guardProc("mnuCoffee_ClickEvent", WHERE_MODULE,
              [] { openLinkOnConfirmation(DONATE_PROMPT, LINK_DONATE); });
}

void mnuSupport_ClickEvent() {
    guardProc("mnuSupport_ClickEvent", WHERE_MODULE,
              [] { openLinkOnConfirmation(SUPPORT_PROMPT, LINK_SUPPORT); });
}

void mnuWidgets_Click() {
    guardProc("mnuWidgets_Click", WHERE_LOWER_CASE,
              [] { openLinkOnConfirmation(WIDGETS_PROMPT, LINK_WIDGETS); });
}

void mnuLatest_Click() {
    guardProc("mnuLatest_Click", WHERE_LOWER_CASE,
              [] { openLinkOnConfirmation(DOWNLOAD_PROMPT, LINK_DOWNLOAD); });
}

void mnuSupport_Click() {
    // Runs mnuSupport_ClickEvent inside its own guard, so the support prompt passes through two
    // nested guardProc calls, each with its own name and label.
    guardProc("mnuSupport_Click", WHERE_LOWER_CASE, [] { mnuSupport_ClickEvent(); });
}

void mnuFacebook_Click() {
    // Follows the same pattern as the other prompts, using the chat prompt and LINK_CHAT.
    guardProc("mnuFacebook_Click", WHERE_LOWER_CASE,
              [] { openLinkOnConfirmation(CHAT_PROMPT, LINK_CHAT); });
}
