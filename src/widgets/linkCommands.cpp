/*
 * Turns the menu's web-page commands into table lookups. Each Link value indexes linkCommands,
 * whose entry gives the name and place errors are reported under, the prompt, and the links.ini
 * key. openLinkCommand runs openLinkOnConfirmation inside guardProc with those names.
 */
#include "widgets/linkCommands.h"

#include "util/errorReport.h"
#include "widgets/links.h"

#include <array>

namespace {
constexpr const char* WHERE_LOWER_CASE = "form menuForm";
constexpr const char* WHERE_MODULE = "Module Module1";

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
    ".deb package for your system). Proceed?");
const QString SUPPORT_PROMPT = QStringLiteral(
    "Visiting the support page - this button opens a browser window and connects to our Github "
    "issues page where you can send us a support query. Proceed?");
const QString CHAT_PROMPT = QStringLiteral(
    "Visiting the Facebook chat page - this button opens a browser window and connects to our "
    "Facebook chat page. Proceed?");

// The commands that ask, then open a page: each reports under its own name.
struct LinkCommand {
    // Used as the procedure name for guardProc.
    const char* proc;
    const char* where;
    // Holds a reference: the prompts are namespace-scope strings defined above the table in this
    // file, so they are initialised before the table and outlive it.
    const QString& prompt;
    const char* link;
};

// The enum's values are the table's indices, so the entries must stay in this same order: Donate,
// Support, Widgets, Latest, Chat.
enum class Link : std::size_t { Donate, Support, Widgets, Latest, Chat };

const std::array<LinkCommand, 5> linkCommands = {{
    {"mnuCoffee_ClickEvent", WHERE_MODULE, DONATE_PROMPT, LINK_DONATE},
    {"mnuSupport_ClickEvent", WHERE_MODULE, SUPPORT_PROMPT, LINK_SUPPORT},
    {"mnuWidgets_Click", WHERE_LOWER_CASE, WIDGETS_PROMPT, LINK_WIDGETS},
    {"mnuLatest_Click", WHERE_LOWER_CASE, DOWNLOAD_PROMPT, LINK_DOWNLOAD},
    {"mnuFacebook_Click", WHERE_LOWER_CASE, CHAT_PROMPT, LINK_CHAT},
}};

void openLinkCommand(Link which) {
    // at() checks the index, so a Link value with no table entry throws instead of reading past
    // the array.
    const LinkCommand& command = linkCommands.at(static_cast<std::size_t>(which));
    guardProc(command.proc, command.where,
              [&] { openLinkOnConfirmation(command.prompt, command.link); });
}
} // namespace

// The index is ignored; the click does the same as the event shared with the preferences.
void mnuCoffee_Click(int) {
    mnuCoffee_ClickEvent();
}

void mnuCoffee_ClickEvent() {
    openLinkCommand(Link::Donate);
}

void mnuSupport_ClickEvent() {
    openLinkCommand(Link::Support);
}

void mnuWidgets_Click() {
    openLinkCommand(Link::Widgets);
}

void mnuLatest_Click() {
    openLinkCommand(Link::Latest);
}

// The command runs under two guards: the outer one reports as mnuSupport_Click, the inner one as
// mnuSupport_ClickEvent.
void mnuSupport_Click() {
    guardProc("mnuSupport_Click", WHERE_LOWER_CASE, [] { mnuSupport_ClickEvent(); });
}

void mnuFacebook_Click() {
    openLinkCommand(Link::Chat);
}
