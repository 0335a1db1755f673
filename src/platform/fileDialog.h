#pragma once
#include <QString>
#include <QStringList>

namespace platform {

// What a file chooser is asked to show.
struct FileDialogRequest {
    QString title;
    QString initialFolder;  // empty: the dialog's own choice
    QStringList filters;    // "Text Files (*.txt)", ...
    int selectedFilter = 0; // index into filters
};

// A modal chooser of one file name, which may name a file that does not exist yet.
class IFileDialog {
public:
    virtual ~IFileDialog() = default;
    // The chosen path, or an empty string when the user cancelled.
    virtual QString openFileName(const FileDialogRequest& request) = 0;
};

} // namespace platform
