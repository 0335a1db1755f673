#include "platform/linux/linuxShell.h"

#include "platform/linux/shellRequests.h"
#include "platform/quietly.h"

#include <QCoreApplication>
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

constexpr int VIEWER_QUERY_MS = 3000;

// The opener may stay until the program it started ends (xdg-open waits for it
// on a desktop it does not know), so its answer is awaited without blocking.
void startWatched(const ProcessRequest& request, const QString& workingFolder,
                  const std::function<void()>& refused) {
    const QString program = QStandardPaths::findExecutable(request.program);
    if (program.isEmpty() || !QCoreApplication::instance()) {
        refused();
        return;
    }
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setProgram(program);
    opener->setArguments(request.args);
    opener->setWorkingDirectory(workingFolder);
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, refused](int exitCode, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || exitCode != 0) {
                             quietly(refused);
                         }
                         opener->deleteLater();
                     });
    QObject::connect(opener, &QProcess::errorOccurred, opener,
                     [opener, refused](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart) {
                             quietly(refused);
                             opener->deleteLater();
                         }
                     });
    opener->start();
}
} // namespace

void LinuxShell::openWatched(const QString& target, const QString& workingFolder,
                             std::function<void()> refused) {
    quietly([&] {
        const std::optional<ProcessRequest> request = fOpenRequestArgs(target, workingFolder);
        if (!request) {
            refused();
            return;
        }
        startWatched(*request, workingFolder, refused);
    });
}

bool LinuxShell::hasViewerFor(const QString& mimeType) {
    return quietly(false, [&] {
        const ProcessRequest request = fViewerQueryArgs(mimeType);
        const QString program = QStandardPaths::findExecutable(request.program);
        if (program.isEmpty()) {
            return false;
        }
        QProcess query;
        query.start(program, request.args);
        if (!query.waitForFinished(VIEWER_QUERY_MS) || query.exitCode() != 0) {
            query.kill();
            query.waitForFinished(VIEWER_QUERY_MS);
            return false;
        }
        return !query.readAllStandardOutput().trimmed().isEmpty();
    });
}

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
