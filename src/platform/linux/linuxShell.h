#pragma once
// Shell requests as processes: xdg-open for opening, pkexec for running with
// elevated rights (a child this program watches), xdg-mime for what the
// desktop opens files with. All are found on PATH.
#include "platform/shell.h"

namespace platform {

class LinuxShell : public IShell {
public:
    bool open(const QString& target, const QString& workingFolder) override;
    void runAs(const QString& program, const QString& workingFolder,
               std::function<void(RunAsFailure)> failed) override;
    void openWatched(const QString& target, const QString& workingFolder,
                     std::function<void()> refused) override;
    void askViewerFor(const QString& mimeType, std::function<void(bool)> answer) override;
};

} // namespace platform
