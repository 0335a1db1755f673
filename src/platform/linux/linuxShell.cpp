#include "platform/linux/linuxShell.h"

#include "platform/linux/shellRequests.h"
#include "platform/quietly.h"

#include <QProcess>
#include <QStandardPaths>

namespace platform {

namespace {
// Started without a shell: each argument reaches the program exactly as built.
bool fStartDetached(const std::optional<ProcessRequest>& request, const QString& workingFolder) {
    if (!request) {
        return false;
    }
    const QString program = QStandardPaths::findExecutable(request->program);
    if (program.isEmpty()) {
        return false;
    }
    return QProcess::startDetached(program, request->args, workingFolder);
}
} // namespace

bool LinuxShell::open(const QString& target, const QString& workingFolder) {
    return quietly(false, [&] {
        return fStartDetached(fOpenRequestArgs(target, workingFolder), workingFolder);
    });
}

bool LinuxShell::runAs(const QString& program, const QString& workingFolder) {
    return quietly(false,
                   [&] { return fStartDetached(fRunAsRequestArgs(program), workingFolder); });
}

} // namespace platform
