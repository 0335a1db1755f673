#pragma once
// The file chooser as Qt's own dialog, the same on every desktop.
#include "platform/fileDialog.h"

namespace platform {

class QtFileDialog : public IFileDialog {
public:
    QString openFileName(const FileDialogRequest& request) override;
};

} // namespace platform
