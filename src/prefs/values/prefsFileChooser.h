#pragma once
// The file chooser of the Development page's "..." buttons.
#include <QString>

class PrefsControls;

// The part of path before its last "/" (or "\"), without it; "" when there is none.
QString fGetDirectory(const QString& path);

// Where the chooser starts for a box holding currentValue: the dialog's own
// choice for an empty box, the folder of an existing file, an existing folder
// itself, else the program's folder.
QString fChooserStartFolder(const QString& currentValue);

// Shows the chooser for a box holding currentValue; chosenPath receives the
// chosen path or stays empty when the user cancels.
void chooseFileTarget(const QString& currentValue, QString& chosenPath);

// The two "..." buttons: the chosen path goes into the box beside the button.
void btnOpenFile_Click(PrefsControls& controls);
void btnDefaultEditor_Click(PrefsControls& controls);
