/*
 * Opens files and links, asks whether a viewer exists for a MIME type, and runs a program through
 * a prompt, each by starting an external program found on PATH rather than through a shell.
 * Addresses that fOpensUnasked rejects need the user's Yes first. open starts the opener detached
 * and reports only whether it started. openWatched and askViewerFor keep a QProcess owned by the
 * application and answer through callbacks once it ends, fails to start or, for the query, runs
 * out of time.
 */
#include "platform/linux/linuxShell.h"

#include "platform/linux/shellRequests.h"
#include "platform/linux/watchedChild.h"
#include "platform/quietly.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <memory>
#include <utility>

namespace platform {

namespace {
// Started without a shell: each argument reaches the program exactly as built.
bool fStartDetached(const std::optional<ProcessRequest>& request, const QString& workingFolder) {
    if (!request) {
        return false;
    }
    // An empty result means the opener is not on PATH, and no start is tried.
    const QString program = QStandardPaths::findExecutable(request->program);
    if (program.isEmpty()) {
        return false;
    }
    return QProcess::startDetached(program, request->args, workingFolder);
}

// How long askViewerFor waits for its query before answering false and killing it.
constexpr int VIEWER_QUERY_MS = 3000;

// A link of a scheme that may do more than show a page goes to the opener only
// once the user has seen the whole address and said Yes.
bool fUserAllows(const QString& url) {
    // Addresses fOpensUnasked accepts open without a question; any other one is shown in full and
    // needs Yes.
    if (fOpensUnasked(url)) {
        return true;
    }
    const QString text =
        QStringLiteral("This address is not a web page, a mail address or a local file:\n\n%1\n\n"
                       "Opening it may start another program or reach another computer. "
                       "Open it?")
            .arg(url);
    return services().messageBox->show(text, MsgButtons::YesNo, MsgIcon::Exclamation,
                                       QCoreApplication::applicationName()) == MsgAnswer::Yes;
}

// The opener may stay until the program it started ends (xdg-open waits for it
// on a desktop it does not know), so its answer is awaited without blocking.
void startWatched(const ProcessRequest& request, const QString& workingFolder,
                  const std::function<void()>& refused) {
    const QString program = QStandardPaths::findExecutable(request.program);
    // Without an application object there is no parent to own the process, so refused is called at
    // once.
    if (program.isEmpty() || !QCoreApplication::instance()) {
        refused();
        return;
    }
    // Parented to the application so it outlives this call; it deletes itself after it finishes or
    // fails to start.
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setProgram(program);
    opener->setArguments(request.args);
    opener->setWorkingDirectory(workingFolder);
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, refused](int exitCode, QProcess::ExitStatus status) {
                         // A crash or a non-zero exit code counts as refusal; exit code 0 calls
                         // nothing.
                         if (status != QProcess::NormalExit || exitCode != 0) {
                             quietly(refused);
                         }
                         opener->deleteLater();
                     });
    QObject::connect(opener, &QProcess::errorOccurred, opener,
                     [opener, refused](QProcess::ProcessError error) {
                         // Only a failed start is handled here; after a crash, finished follows
                         // and does the reporting and deleting.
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
        // The first argument is the address to confirm; a No ends the call without calling
        // refused.
        if (fUserAllows(request->args.constFirst())) {
            startWatched(*request, workingFolder, refused);
        }
    });
}

void LinuxShell::askViewerFor(const QString& mimeType, std::function<void(bool)> answer) {
    quietly([&] {
        const ProcessRequest request = fViewerQueryArgs(mimeType);
        const QString program = QStandardPaths::findExecutable(request.program);
        if (program.isEmpty() || !QCoreApplication::instance()) {
            answer(false);
            return;
        }
        auto* query = new QProcess(QCoreApplication::instance());
        query->setStandardErrorFile(QProcess::nullDevice());
        // The answer is given once: by the query's end, its failure to start or
        // the deadline, whichever comes first.
        auto reply = [query, answer, answered = false](bool found) mutable {
            if (std::exchange(answered, true)) {
                return;
            }
            // Disconnecting keeps the signals raised by kill from reaching the handlers.
            query->disconnect();
            if (query->state() != QProcess::NotRunning) {
                query->kill();
            }
            query->deleteLater();
            quietly([&] { answer(found); });
        };
        // Shared so all three handlers call one reply with one answered flag; separate copies
        // could each answer.
        auto shared = std::make_shared<decltype(reply)>(std::move(reply));
        // True only on a normal exit with code 0 and output that is not just whitespace; exit 0
        // with empty output answers false.
        QObject::connect(query, &QProcess::finished, query,
                         [query, shared](int exitCode, QProcess::ExitStatus status) {
                             (*shared)(status == QProcess::NormalExit && exitCode == 0 &&
                                       !query->readAllStandardOutput().trimmed().isEmpty());
                         });
        QObject::connect(query, &QProcess::errorOccurred, query,
                         [shared](QProcess::ProcessError error) {
                             if (error == QProcess::FailedToStart) {
                                 (*shared)(false);
                             }
                         });
        // query is the timer's context, so the timer is dropped if query is deleted first.
        QTimer::singleShot(VIEWER_QUERY_MS, query, [shared] { (*shared)(false); });
        query->start(program, request.args);
    });
}

bool LinuxShell::open(const QString& target, const QString& workingFolder) {
    // True only if a request was built, the user allowed it and the detached start succeeded; a No
    // returns false like any failure.
    return quietly(false, [&] {
        const std::optional<ProcessRequest> request = fOpenRequestArgs(target, workingFolder);
        return request && fUserAllows(request->args.constFirst()) &&
               fStartDetached(request, workingFolder);
    });
}

void LinuxShell::runAs(const QString& program, const QString& workingFolder,
                       std::function<void(RunAsFailure)> failed) {
    auto report = [failed = std::move(failed)](RunAsFailure why) { quietly([&] { failed(why); }); };
    quietly([&] {
        const std::optional<ProcessRequest> request = fRunAsRequestArgs(program);
        if (!request) {
            report(RunAsFailure::NoProgram);
            return;
        }
        const QString prompt = QStandardPaths::findExecutable(request->program);
        const bool started =
            !prompt.isEmpty() &&
            fStartWatchedChild(prompt, request->args, workingFolder, [report](ProcessEnd end) {
                // fRunAsFailure turns the child's end into a failure to report, or into nothing,
                // which reports nothing.
                if (const std::optional<RunAsFailure> why = fRunAsFailure(end)) {
                    report(*why);
                }
            });
        if (!started) {
            report(RunAsFailure::NoPrompt);
        }
    });
}

} // namespace platform
