#pragma once
// Shell requests as detached processes: xdg-open for opening, pkexec for
// running with elevated rights, xdg-mime for what the desktop opens files
// with. All are found on PATH.
#include "platform/shell.h"

namespace platform {

class LinuxShell : public IShell {
public:
    bool open(const QString& target, const QString& workingFolder) override;
    bool runAs(const QString& program, const QString& workingFolder) override;
    void openWatched(const QString& target, const QString& workingFolder,
                     std::function<void()> refused) override;
    void askViewerFor(const QString& mimeType, std::function<void(bool)> answer) override;
};

} // namespace platform
