#include "platform/linux/watchedChild.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// Where the kernel cannot tell by a descriptor that the child ended, it is
// asked this often while the child runs.
constexpr int REAP_POLL_MS = 250;

// posix_spawn with the signal mask and dispositions a fresh program expects,
// in workingFolder; the child's pid, or -1.
pid_t fSpawn(const QString& path, const QStringList& args, const QString& workingFolder) {
    const QByteArray program = QFile::encodeName(path);
    std::vector<QByteArray> bytes{program};
    bytes.reserve(std::size_t(args.size()) + 1);
    for (const QString& arg : args) {
        bytes.push_back(arg.toLocal8Bit());
    }
    std::vector<char*> argv;
    argv.reserve(bytes.size() + 1);
    for (QByteArray& arg : bytes) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray folder = QFile::encodeName(workingFolder);
    if (!folder.isEmpty()) {
        posix_spawn_file_actions_addchdir_np(&actions, folder.constData());
    }
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGCHLD);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = -1;
    const int error =
        posix_spawn(&pid, program.constData(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

// How pid ended once it has; nothing while it runs. A child that is gone
// without a status (reaped by someone else) counts as having exited with 0.
std::optional<ProcessEnd> fReaped(pid_t pid) {
    int status = 0;
    pid_t reaped = 0;
    do {
        reaped = waitpid(pid, &status, WNOHANG);
    } while (reaped < 0 && errno == EINTR);
    if (reaped == 0) {
        return std::nullopt;
    }
    if (reaped < 0) {
        return ProcessEnd{};
    }
    if (WIFSIGNALED(status)) {
        return ProcessEnd{false, WTERMSIG(status)};
    }
    return ProcessEnd{true, WEXITSTATUS(status)};
}

// The watch over one child: a descriptor that becomes readable when the child
// ends, or a poll where the kernel has none. It goes with the event loop's
// owner; the child then outlives it.
class ChildWatch : public QObject {
public:
    ChildWatch(pid_t pid, std::function<void(ProcessEnd)> ended)
        : QObject(QCoreApplication::instance()), m_pid(pid), m_ended(std::move(ended)),
          m_fd(static_cast<int>(syscall(SYS_pidfd_open, pid, 0))) {
        if (m_fd >= 0) {
            auto* notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
            connect(notifier, &QSocketNotifier::activated, this, [this] { reapIfEnded(); });
            m_watcher = notifier;
        } else {
            auto* poll = new QTimer(this);
            connect(poll, &QTimer::timeout, this, [this] { reapIfEnded(); });
            poll->start(REAP_POLL_MS);
            m_watcher = poll;
        }
    }
    ChildWatch(const ChildWatch&) = delete;
    ChildWatch& operator=(const ChildWatch&) = delete;
    ~ChildWatch() override {
        if (m_fd >= 0) {
            close(m_fd);
        }
    }

private:
    void reapIfEnded() {
        const std::optional<ProcessEnd> end = fReaped(m_pid);
        if (!end) {
            return;
        }
        // The ended child's descriptor stays readable: the watch is over.
        disconnect(m_watcher, nullptr, this, nullptr);
        deleteLater();
        m_ended(*end);
    }

    pid_t m_pid;
    std::function<void(ProcessEnd)> m_ended;
    int m_fd;
    QObject* m_watcher = nullptr;
};

} // namespace

bool fStartWatchedChild(const QString& path, const QStringList& args, const QString& workingFolder,
                        std::function<void(ProcessEnd)> ended) {
    if (!QCoreApplication::instance()) {
        return false;
    }
    const pid_t pid = fSpawn(path, args, workingFolder);
    if (pid < 0) {
        return false;
    }
    new ChildWatch(pid, std::move(ended));
    return true;
}

} // namespace platform
