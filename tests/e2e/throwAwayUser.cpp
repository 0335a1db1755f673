/*
 * Creates a temporary system account for one test and removes it again. The constructor picks a
 * uid with fUnusedUid, which scans /proc through fProcessesOf, creates the account with useradd,
 * and hands it the temporary home. isReady rests only on m_name being set. run passes commands to
 * runuser with the arguments runuserArguments builds, so nothing of the test's own environment
 * reaches them. The destructor ends every process owned by the uid through endProcesses, and only
 * then calls userdel.
 */
#include "throwAwayUser.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <csignal>
#include <pwd.h>
#include <unistd.h>

namespace e2e {

namespace {
// How long endProcesses waits after each signal before it sends the next one or gives up.
constexpr int kEndMs = 5000;

// The owner of a process, or -1 when it is gone.
long fProcessOwner(const QString& pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    // The first number after "Uid:" in a process's status file is its real uid.
    const QRegularExpression uid(QStringLiteral("^Uid:\\s+(\\d+)"),
                                 QRegularExpression::MultilineOption);
    const auto match = uid.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLong() : -1;
}

QList<pid_t> fProcessesOf(uid_t uid) {
    QList<pid_t> pids;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        // Entries that are not numbers, such as self, are skipped. A process that ends between the
        // listing and the read reads as -1 and never matches.
        if (number && fProcessOwner(entry) == long(uid)) {
            pids << pid;
        }
    }
    return pids;
}
// A uid that no account here has and no running process holds. The user's
// processes are ended by their uid, and a root of another release tested on
// the same machine at the same time numbers its accounts on its own: the
// first free system uid there is often the one here, and ending "this" user's
// processes would end that run's compositor.
uid_t fUnusedUid(pid_t pid, int serial) {
    constexpr uid_t first = 200000;
    constexpr uid_t span = 100000;
    for (uid_t step = 0; step < span; ++step) {
        // The search starts at an offset from pid and serial and wraps within the span. For pid
        // 1234, serial 0 and step 0 it tries 200000 + 8638 = 208638, then 208639, and so on up to
        // 299999, then round to 200000.
        const uid_t uid = first + (uid_t(pid) * 7 + uid_t(serial) + step) % span;
        if (!getpwuid(uid) && fProcessesOf(uid).isEmpty()) {
            return uid;
        }
    }
    // If every uid in the span is taken, the first of the span is returned unchecked, and useradd
    // decides.
    return first;
}
} // namespace

ThrowAwayUser::ThrowAwayUser(const QString& prefix) {
    if (geteuid() != 0) {
        m_error = QStringLiteral("a throw-away user needs root");
        m_unavailable = true;
        return;
    }
    if (!m_home.isValid()) {
        m_error = QStringLiteral("no home folder");
        return;
    }
    // Counts the users this process has made, so two made in one run get distinct names and
    // distinct starting uids.
    static int serial = 0;
    const QString name = QStringLiteral("%1%2x%3").arg(prefix).arg(getpid()).arg(serial);
    const uid_t uid = fUnusedUid(getpid(), serial++);
    // Owner rwx, others r-x and no group bits: other users may enter and list the home, while the
    // group gets nothing.
    QFile::setPermissions(m_home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                             QFile::ReadOther | QFile::ExeOther);
    const CommandResult added =
        runProgram(QStringLiteral("useradd"),
                   {QStringLiteral("--system"), QStringLiteral("--uid"), QString::number(uid),
                    QStringLiteral("--no-create-home"), QStringLiteral("--home-dir"), m_home.path(),
                    QStringLiteral("--shell"), QStringLiteral("/usr/sbin/nologin"), name},
                   QProcessEnvironment::systemEnvironment());
    // Success is judged by the passwd entry as well as by the exit code. On failure m_name stays
    // empty, so the destructor removes nothing.
    const passwd* entry = getpwnam(name.toLocal8Bit().constData());
    if (added.exitCode != 0 || !entry) {
        m_error = QStringLiteral("no throw-away user: ") + added.err;
        return;
    }
    m_name = name;
    m_uid = entry->pw_uid;
    m_gid = entry->pw_gid;
    // A failed chown leaves the user made and named, so isReady is true while error() is not
    // empty; callers check both.
    if (chown(QFile::encodeName(m_home.path()).constData(), m_uid, m_gid) != 0) {
        m_error = QStringLiteral("the home folder could not be given to the user");
    }
}

ThrowAwayUser::~ThrowAwayUser() {
    if (m_name.isEmpty()) {
        return;
    }
    // Processes are ended first, while the uid still belongs to this user, so none outlives the
    // account.
    endProcesses();
    runProgram(QStringLiteral("userdel"), {m_name}, QProcessEnvironment::systemEnvironment());
}

QProcessEnvironment ThrowAwayUser::environment() const {
    QProcessEnvironment env;
    env.insert(QStringLiteral("HOME"), m_home.path());
    env.insert(QStringLiteral("USER"), m_name);
    env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/local/bin:/usr/bin:/bin"));
    return env;
}

QStringList ThrowAwayUser::runuserArguments(const QStringList& command,
                                            const QStringList& extra) const {
    // env -i drops what runuser passes on. The NAME=value words then set HOME, USER and PATH, and
    // any word of extra given later for the same name wins.
    return QStringList{QStringLiteral("-u"), m_name, QStringLiteral("--"), QStringLiteral("env"),
                       QStringLiteral("-i")} +
           environment().toStringList() + extra + command;
}

CommandResult ThrowAwayUser::run(const QStringList& command, const QStringList& extra,
                                 int timeoutMs) const {
    return runProgram(QStringLiteral("runuser"), runuserArguments(command, extra),
                      QProcessEnvironment::systemEnvironment(), timeoutMs);
}

void ThrowAwayUser::endProcesses() {
    // SIGTERM comes first. Only if a process of the uid outlives kEndMs is SIGKILL sent, and the
    // list is read again, so processes started in the meantime are killed too.
    for (const int signal : {SIGTERM, SIGKILL}) {
        for (const pid_t pid : fProcessesOf(m_uid)) {
            kill(pid, signal);
        }
        if (waitUntil([&] { return fProcessesOf(m_uid).isEmpty(); }, kEndMs)) {
            return;
        }
    }
}

} // namespace e2e
