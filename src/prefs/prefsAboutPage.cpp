// The About page: its version and text, its four buttons and the source link.
#include "planetVersion.h"
#include "prefs/planetPrefs.h"
#include "prefs/prefsCommands.h"
#include "util/errorReport.h"
#include "util/fileHelpers.h"
#include "util/programHooks.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace {
constexpr const char* WHERE = "Form planetPrefs";
}

// Sets the three version labels from the compile-time version numbers, then refills the about box
// from about.txt. All of it runs inside guardProc, so a failure is reported under this procedure
// name and WHERE.
void PlanetPrefs::loadPrefsAboutText() {
    guardProc("loadPrefsAboutText", WHERE, [this] {
        controls()
            .get<QLabel>(QStringLiteral("lblMajorVersion"))
            .setText(QString::number(PLANET_VERSION_MAJOR));
        controls()
            .get<QLabel>(QStringLiteral("lblMinorVersion"))
            .setText(QString::number(PLANET_VERSION_MINOR));
        controls()
            .get<QLabel>(QStringLiteral("lblRevisionNum"))
            .setText(QString::number(PLANET_VERSION_REVISION));
        // The box's current text is the starting value of text. Whatever LoadFileToTB leaves in
        // text is then written back into the box.
        auto& about = controls().get<QPlainTextEdit>(QStringLiteral("txtAboutText"));
        QString text = about.toPlainText();
        LoadFileToTB(text, fProgramPath(QStringLiteral("\\resources\\txt\\about.txt")), false);
        about.setPlainText(text);
    });
}

// Forwards to the mnuLatest_Click program hook. The Facebook and Donate buttons below do the same
// with their own hooks, each inside guardProc.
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

// Passes the confirmation question to the openSourceLinkOnConfirmation hook. Unlike the buttons
// above, this call is not wrapped in guardProc.
void lblGitHub_DblClick() {
    callHook(programHooks().openSourceLinkOnConfirmation,
             QStringLiteral(
                 "This option opens a browser window and take you straight to Github. Proceed?"));
}
