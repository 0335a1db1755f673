/*
 * Guards the double-click actions. Both actions first refuse text that holds a control character.
 * The command is also refused while other users may write to the settings file or its folder. Only
 * after these checks is the request handed to the platform shell. A failure the shell finds later
 * comes back through a callback and is shown in a message box.
 */
#include "widgets/dblClickActions.h"

#include "platform/controlCharacters.h"
#include "platform/services.h"
#include "settings/globals.h"
#include "util/errorReport.h"
#include "util/fileHelpers.h"
#include "util/othersMayChange.h"

#include <QFileInfo>
#include <optional>

namespace {

using platform::RunAsFailure;

void sayRefused(const QString& text) {
    fMsgBox(text, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
}

// Refuses text holding a control character: what reached the system would
// not be what the box shows. True when refused.
bool fRefusedForControls(const QString& text, const QString& what, const QString& notDone) {
    // Only the control character that fControlCharacterIn returns is named, by its code point
    // name, in the message.
    const std::optional<QChar> control = platform::fControlCharacterIn(text);
    if (!control) {
        return false;
    }
    sayRefused(QStringLiteral("The %1 holds a control character (%2), so it is not %3. Correct it "
                              "on the Development tab of the preferences.")
                   .arg(what, platform::fCodePointName(*control), notDone));
    return true;
}

// The settings file or its folder, when another user may change it.
std::optional<QString> fSettingsOpenToOthers() {
    // The file is checked before its folder, so when both are open to others the message names the
    // file.
    for (const QString& path : {gblSettingsFile, QFileInfo(gblSettingsFile).absolutePath()}) {
        if (fOthersMayChange(path)) {
            return path;
        }
    }
    return std::nullopt;
}

QString fRunAsFailureText(RunAsFailure why) {
    switch (why) {
    case RunAsFailure::NoProgram:
        return QStringLiteral("The double-click command names no program that can be started.");
    case RunAsFailure::NoPrompt:
        return QStringLiteral("The double-click command could not be run: pkexec, which asks for "
                              "the rights to run it, is not installed or could not be started.");
    case RunAsFailure::Dismissed:
        return QStringLiteral("The double-click command did not run: the request for the rights "
                              "to run it was dismissed, or the command could not be executed.");
    case RunAsFailure::Refused:
        return QStringLiteral("The double-click command did not run: the rights to run it were "
                              "refused, or the command was not found.");
    }
    // Reached only for a value outside the four cases; it gives empty text.
    return {};
}

} // namespace

void runDblClickCommand(const QString& command) {
    if (fRefusedForControls(command, QStringLiteral("double-click command"),
                            QStringLiteral("run"))) {
        return;
    }
    // The control-character check runs first, so a command that fails both checks gets only the
    // control-character message.
    if (const std::optional<QString> open = fSettingsOpenToOthers()) {
        sayRefused(QStringLiteral("The double-click command is not run with elevated rights: other "
                                  "users can change %1, which holds the settings, so any of them "
                                  "could put a command of their own there. Make it yours alone to "
                                  "change (chmod go-w %1).")
                       .arg(*open));
        return;
    }
    // runAs is given the program folder as its working folder. Any failure is reported later,
    // through the callback with its reason.
    platform::services().shell->runAs(command, fProgramFolder(),
                                      [](RunAsFailure why) { fMsgBox(fRunAsFailureText(why)); });
}

void openDblClickFile(const QString& file) {
    if (fRefusedForControls(file, QStringLiteral("file to open"), QStringLiteral("opened"))) {
        return;
    }
    platform::services().shell->openWatched(file, fProgramFolder(), [file] {
        fMsgBox(QStringLiteral("Attempt to open the file ") + file + QStringLiteral(" failed."));
    });
}
