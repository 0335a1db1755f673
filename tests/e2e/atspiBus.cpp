/*
 * Starts and tears down a private accessibility bus for one end-to-end test. The constructor runs
 * dbus-run-session in the X session's environment, reads the bus address that its shell child
 * prints first, and waits until the launcher owns org.a11y.Bus; any failure stops there and leaves
 * a message in m_error. view() then runs the Python reader through the session against that
 * address. The destructor collects the whole process tree below dbus-run-session before ending it,
 * using the /proc helpers here. Every start, read and end is capped by one of the timeouts below.
 */
#include "atspiBus.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <csignal>

namespace e2e {

namespace {
// Shared by the bus start, the wait for its address line and the wait for the launcher's name.
constexpr int kStartTimeoutMs = 10000;
// How long processes get after SIGTERM before the survivors are sent SIGKILL.
constexpr int kEndTimeoutMs = 3000;
const QString LAUNCHER = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
const QString PYTHON = QStringLiteral("/usr/bin/python3"); // Debian's, with pyatspi
const QString VIEW_SCRIPT = QStringLiteral(PLANET_SOURCE_DIR "/tests/e2e/atspiView.py");

// Parent of each running process, from /proc/<pid>/stat ("pid (comm) state ppid ...").
QHash<qint64, qint64> fParents() {
    // Maps each pid to its parent pid, read once; fDescendants walks this snapshot, so processes
    // started after it are missed.
    QHash<qint64, qint64> parents;
    // Only all-digit folder names are processes; the rest fail toLongLong and are skipped.
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!isPid || !stat.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray text = stat.readAll();
        // The command name may hold spaces or ')', so fields start after the last ')' plus its
        // following space: for "42 (a b) S 1 ..." the fields are "S", "1", ..., and fields[1] is
        // the parent pid 1.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1) {
            parents.insert(pid, fields[1].toLongLong());
        }
    }
    return parents;
}

// A process counts as ended when its stat file is gone or its state is 'Z', so an unreaped zombie
// does not hold up endProcesses.
bool fAlive(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray text = stat.readAll();
    return !text.mid(text.lastIndexOf(')') + 2).startsWith('Z');
}
} // namespace

// Walks the snapshot one generation at a time: each round collects every pid whose parent is in
// the current level. For 10 → 11 → 12, round one gives [11], round two [12], so the result is [12,
// 11]; pid itself is never included.
QList<qint64> fDescendants(qint64 pid) {
    const QHash<qint64, qint64> parents = fParents();
    QList<qint64> found;
    QList<qint64> level{pid};
    while (!level.isEmpty()) {
        QList<qint64> next;
        for (auto it = parents.cbegin(); it != parents.cend(); ++it) {
            if (level.contains(it.value())) {
                next << it.key();
            }
        }
        found = next + found; // deeper levels first
        level = next;
    }
    return found;
}

// Every pid gets SIGTERM first, so all of them end in parallel within one shared wait.
void endProcesses(const QList<qint64>& pids) {
    for (qint64 pid : pids) {
        ::kill(static_cast<pid_t>(pid), SIGTERM);
    }
    const auto allEnded = [&] {
        return std::none_of(pids.begin(), pids.end(), [](qint64 pid) { return fAlive(pid); });
    };
    // Only when the wait runs out is SIGKILL sent, and only to the pids that still count as alive.
    if (!waitUntil(allEnded, kEndTimeoutMs)) {
        for (qint64 pid : pids) {
            if (fAlive(pid)) {
                ::kill(static_cast<pid_t>(pid), SIGKILL);
            }
        }
    }
}

AtspiBus::AtspiBus(XSession& session) : m_session(session) {
    // Missing tools are reported through m_error and isReady(), not as a failed start.
    if (!QFile::exists(LAUNCHER) || !QFile::exists(PYTHON)) {
        m_error = QStringLiteral("at-spi2-core or python3 is not installed");
        return;
    }
    m_bus.setProcessEnvironment(session.environment());
    // The launcher's own session bus; its address is the child's first line.
    m_bus.start(QStringLiteral("dbus-run-session"),
                {QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                 QStringLiteral("echo \"$DBUS_SESSION_BUS_ADDRESS\"; exec %1").arg(LAUNCHER)});
    if (!m_bus.waitForStarted(kStartTimeoutMs)) {
        m_error = QStringLiteral("dbus-run-session did not start");
        return;
    }
    // Polls in 50 ms reads until a whole line has arrived or the start timeout passes; nothing
    // here checks which of the two ended the wait.
    waitUntil([&] { return m_bus.canReadLine() || m_bus.waitForReadyRead(50); }, kStartTimeoutMs);
    // A missing line reads as empty, which the next check turns into an error.
    m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
    if (m_address.isEmpty()) {
        m_error = QStringLiteral("the session bus gave no address");
    } else if (!waitForLauncher(kStartTimeoutMs)) {
        m_error = QStringLiteral("the AT-SPI bus launcher did not take its name");
    }
}

AtspiBus::~AtspiBus() {
    // Nothing was started, or it has already ended, so there is no tree to end.
    if (m_bus.state() == QProcess::NotRunning) {
        return;
    }
    // The tree first: once dbus-run-session ends, its children are no longer below it.
    endProcesses(fDescendants(m_bus.processId()) << m_bus.processId());
    m_bus.waitForFinished(kEndTimeoutMs);
}

QProcessEnvironment AtspiBus::environment() const {
    QProcessEnvironment env;
    // Carries only these two variables; callers get none of the system environment from here.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    return env;
}

bool AtspiBus::waitForLauncher(int timeoutMs) {
    // The address goes in through env, so dbus-send asks this private bus and not the X session's
    // own.
    const QStringList ask = {QStringLiteral("DBUS_SESSION_BUS_ADDRESS=") + m_address,
                             QStringLiteral("dbus-send"),
                             QStringLiteral("--session"),
                             QStringLiteral("--print-reply"),
                             QStringLiteral("--dest=org.freedesktop.DBus"),
                             QStringLiteral("/org/freedesktop/DBus"),
                             QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
                             QStringLiteral("string:org.a11y.Bus")};
    // Repeats the query until the reply says the name has an owner or the timeout passes.
    return waitUntil(
        [&] { return m_session.run(QStringLiteral("env"), ask).out.contains("boolean true"); },
        timeoutMs);
}

QStringList AtspiBus::view(const QString& mode, int timeoutMs) {
    const CommandResult result =
        m_session.run(QStringLiteral("env"),
                      {QStringLiteral("DBUS_SESSION_BUS_ADDRESS=") + m_address, PYTHON, VIEW_SCRIPT,
                       mode, QString::number(timeoutMs / 1000 - 5)},
                      timeoutMs);
    // Overwritten on every call, success included, so it always belongs to the latest view.
    m_lastError = result.err;
    if (!result.finished || result.exitCode != 0) {
        return {};
    }
    // Blank lines are dropped, so a run that prints nothing also yields an empty list.
    return result.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace e2e
