/*
 * Runs the file dialog for the Development page's two path boxes. The start folder follows the
 * box's current text. The chosen path replaces the text only if it fits the box's length limit,
 * and a chosen name that does not exist can be created as an empty file after a Yes.
 */
#include "prefs/values/prefsFileChooser.h"

#include "platform/services.h"
#include "prefs/model/prefsControls.h"
#include "util/errorReport.h"
#include "util/exclusiveFile.h"
#include "util/fileHelpers.h"

#include <QLineEdit>

namespace {

// Index into the filter list below, selecting "All Files (*)".
constexpr int ALL_FILES = 1;

// A path longer than the box takes would be cut to the name of another file.
bool fFitsTheBox(const QString& path, const QLineEdit& box) {
    // A box without a set limit has Qt's default maxLength of 32767.
    if (path.size() <= box.maxLength()) {
        return true;
    }
    fMsgBox(QStringLiteral("The chosen path is longer than the settings keep (%1 characters), so "
                           "it is not used.")
                .arg(box.maxLength()),
            platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
    return false;
}

// Puts the chosen path in the box and, for a name that does not exist yet,
// offers to create the file empty.
void chooseInto(QLineEdit& box, const char* proc) {
    constexpr const char* WHERE = "Form planetPrefs";
    QString chosenPath;
    guardStep(proc, WHERE, [&] { chooseFileTarget(box.text(), chosenPath); });
    guardStep(proc, WHERE, [&] {
        if (!fFitsTheBox(chosenPath, box)) {
            // Clearing the path here also skips both the text change and the offer to create the
            // file.
            chosenPath.clear();
        }
        if (!chosenPath.isEmpty()) {
            box.setText(chosenPath);
        }
    });
    // The box already shows the new path, so answering No below leaves it there.
    if (chosenPath.isEmpty() || fFExists(chosenPath)) {
        return;
    }
    guardStep(proc, WHERE, [&] {
        const platform::MsgAnswer answer = fMsgBox(
            QStringLiteral("The file doesn't currently exist, do you want me to create the chosen "
                           "file, ") +
                QStringLiteral("   -  are you sure?"),
            platform::MsgButtons::YesNo);
        if (answer == platform::MsgAnswer::Yes) {
            fCreateEmptyFileExclusively(chosenPath);
        }
    });
}

} // namespace

QString fGetDirectory(const QString& path) {
    QString folder;
    guardProc("fGetDirectory", "module module1", [&] {
        const qsizetype cut =
            qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
        // For C:\a\b.txt this gives C:\a and for /home/x.txt it gives /home; a bare name gives "",
        // and so does /x.txt, since the cut is at index 0.
        folder = cut < 0 ? QString() : path.left(cut);
    });
    return folder;
}

QString fChooserStartFolder(const QString& currentValue) {
    // Order matters: an existing file is tried before an existing folder, and text that is neither
    // falls back to the program folder.
    if (currentValue.isEmpty()) {
        return {};
    }
    if (fFExists(currentValue)) {
        return fGetDirectory(currentValue);
    }
    if (fDirExists(currentValue)) {
        return currentValue;
    }
    return fProgramFolder();
}

void chooseFileTarget(const QString& currentValue, QString& chosenPath) {
    // Any failure here leaves chosenPath empty, as a cancel does.
    try {
        platform::FileDialogRequest request;
        request.title = QStringLiteral("Select a File Target");
        request.initialFolder = fChooserStartFolder(currentValue);
        request.filters = {QStringLiteral("Text Files (*.txt)"), QStringLiteral("All Files (*)")};
        request.selectedFilter = ALL_FILES;
        chosenPath = platform::services().fileDialog->openFileName(request);
    } catch (...) {
        chosenPath.clear();
    }
}

void btnOpenFile_Click(PrefsControls& controls) {
    chooseInto(*controls.ui.txtOpenFile, "btnOpenFile_Click");
}

void btnDefaultEditor_Click(PrefsControls& controls) {
    chooseInto(*controls.ui.txtDefaultEditor, "btnDefaultEditor_Click");
}
