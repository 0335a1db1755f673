#include "xSession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <utility>

namespace e2e {

namespace {
constexpr int kFirstDisplay = 90;
constexpr int kDisplaysToTry = 60;
constexpr int kStartTimeoutMs = 15000;
constexpr int kStopTimeoutMs = 3000;

QString fLockPath(int number) {
    return QStringLiteral("/tmp/.X%1-lock").arg(number);
}

QString fSocketPath(int number) {
    return QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
}

// The pid a display's lock file names; 0 when there is no lock, -1 when it
// cannot be read as one.
pid_t fLockOwner(int number) {
    QFile lock(fLockPath(number));
    if (!lock.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const long owner = lock.readAll().trimmed().toLong();
    return owner > 0 ? pid_t(owner) : -1;
}

// A display number is taken while the server named in its lock file lives.
// A server that died without clearing its lock leaves it behind; the server
// started in its place clears a dead one's lock itself, so stale locks never
// use up the range.
bool fDisplayTaken(int number) {
    if (!QFile::exists(fLockPath(number))) {
        return QFile::exists(fSocketPath(number));
    }
    const pid_t owner = fLockOwner(number);
    return owner <= 0 || ::kill(owner, 0) == 0 || errno == EPERM;
}

QString fPoint(int v) {
    return QString::number(v);
}
} // namespace

bool waitUntil(const std::function<bool()>& check, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (true) {
        if (check()) {
            return true;
        }
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(50);
    }
}

bool holdsFor(const std::function<bool()>& check, int forMs) {
    return !waitUntil([&] { return !check(); }, forMs);
}

bool holdsForWithin(const std::function<bool()>& check, int forMs, int timeoutMs) {
    QDeadlineTimer held(forMs);
    return waitUntil(
        [&] {
            if (!check()) {
                held.setRemainingTime(forMs);
                return false;
            }
            return held.hasExpired();
        },
        timeoutMs);
}

QStringList waitForLines(const QString& path, int count, int timeoutMs) {
    QStringList lines;
    waitUntil(
        [&] {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                return false;
            }
            lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            return lines.size() >= count;
        },
        timeoutMs);
    return lines;
}

bool XSession::makeRuntimeFolder() {
    if (!m_configDir.isValid() || !QDir(m_configDir.path()).mkdir(QStringLiteral("runtime"))) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    QFile::setPermissions(m_configDir.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
}

// A desktop session has its own message bus. Without one, every Qt program
// of the session would fork a bus launcher of its own from inside its threads
// at start-up, which no desktop does. The bus offers no services to start, so
// nothing outlives the session's own processes.
bool XSession::startBus() {
    const QString socket = m_configDir.filePath(QStringLiteral("runtime/bus"));
    const QString config = m_configDir.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("the bus configuration could not be written");
        return false;
    }
    file.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC "
                              "\"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                              "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                              "<busconfig><type>session</type><listen>unix:path=%1</listen>"
                              "<policy context=\"default\"><allow send_destination=\"*\"/>"
                              "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy>"
                              "</busconfig>\n")
                   .arg(socket)
                   .toUtf8());
    file.close();
    if (!startAndWait(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                       QStringLiteral("--config-file=") + config},
                      QStringLiteral("message bus"), [&] { return QFile::exists(socket); })) {
        return false;
    }
    m_busAddress = QStringLiteral("unix:path=") + socket;
    return true;
}

XSession::XSession(bool withCompositor) {
    if (!makeRuntimeFolder() || !startServer() || !startBus()) {
        return;
    }
    // openbox drops map requests that come in while it is still starting up,
    // after it has already claimed the screen; the command it runs once its
    // start-up is complete is the only sure sign that it is ready.
    const QString wmReady = m_configDir.filePath(QStringLiteral("openbox-ready"));
    if (!startAndWait(QStringLiteral("openbox"),
                      {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                       QStringLiteral("touch '%1'").arg(wmReady)},
                      QStringLiteral("window manager"), [&] { return QFile::exists(wmReady); })) {
        return;
    }
    if (withCompositor) {
        startAndWait(QStringLiteral("xcompmgr"), {}, QStringLiteral("compositor"), [this] {
            return run(QStringLiteral("xwininfo"),
                       {QStringLiteral("-root"), QStringLiteral("-children")})
                .out.contains(QStringLiteral("\"xcompmgr\""));
        });
    }
}

// A compositor's Xwayland display needs the bus as much: there, a program
// without one forks the launcher while its other threads run, and in a
// sanitizer build the forked child can hang on a lock one of them held, with
// the program waiting on it before its first window.
XSession::XSession(const QString& display, const QProcessEnvironment& env)
    : m_display(display), m_extraEnv(env) {
    if (makeRuntimeFolder()) {
        startBus();
    }
}

XSession::~XSession() {
    for (auto& p : m_programs) {
        stop(*p);
    }
    // Compositor and window manager first, the server last.
    for (auto it = m_session.rbegin(); it != m_session.rend(); ++it) {
        stop(**it);
    }
}

// The session's own programs write to log files beside their config, kept
// when the session fails to come up.
void XSession::logTo(QProcess& process, const QString& name) {
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(m_configDir.filePath(name + QStringLiteral(".log")));
}

void XSession::stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) {
        return;
    }
    process.terminate();
    if (!process.waitForFinished(kStopTimeoutMs)) {
        process.kill();
        process.waitForFinished(kStopTimeoutMs);
    }
}

QProcessEnvironment XSession::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_configDir.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_configDir.filePath(QStringLiteral("runtime")));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (!m_busAddress.isEmpty()) {
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
    }
    env.insert(m_extraEnv);
    return env;
}

bool XSession::startServer() {
    // Never reuse a number a session of this process just gave up: its server
    // may still be on its way out, and a client could reach the dying one.
    static int nextDisplay = kFirstDisplay;
    for (int n = nextDisplay; n < nextDisplay + kDisplaysToTry; ++n) {
        if (fDisplayTaken(n)) {
            continue;
        }
        m_display = QStringLiteral(":%1").arg(n);
        auto server = std::make_unique<QProcess>();
        logTo(*server, QStringLiteral("Xvfb"));
        server->start(QStringLiteral("Xvfb"), {m_display, QStringLiteral("-screen"),
                                               QStringLiteral("0"), QStringLiteral("1920x1080x24"),
                                               QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                               // Without it the server resets when its last
                                               // client leaves: the readiness probe leaving
                                               // would make the next connection fail.
                                               QStringLiteral("-noreset")});
        if (!server->waitForStarted(kStartTimeoutMs)) {
            m_error = QStringLiteral("Xvfb could not be started");
            return false;
        }
        QProcess* raw = server.get();
        m_session.push_back(std::move(server));
        // Another server may have taken the number between the check and the
        // start; that one ends at once and the next number is tried. The
        // display answering is not enough: it may be the other server that
        // answers, so the lock must name this one.
        const auto owned = [&] { return fLockOwner(n) == raw->processId(); };
        const bool up = waitUntil(
            [&] {
                return raw->waitForFinished(0) ||
                       (owned() && run(QStringLiteral("xdpyinfo"), {}, 2000).exitCode == 0);
            },
            kStartTimeoutMs);
        if (up && raw->state() == QProcess::Running && owned()) {
            nextDisplay = n + 1;
            return true;
        }
        stop(*raw);
        m_session.pop_back();
    }
    m_error = QStringLiteral("no X display could be started");
    return false;
}

bool XSession::startAndWait(const QString& program, const QStringList& args, const QString& what,
                            const std::function<bool()>& isReady) {
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment());
    logTo(*process, program);
    process->start(program, args);
    const bool started = process->waitForStarted(kStartTimeoutMs);
    const QProcess* raw = process.get();
    m_session.push_back(std::move(process));
    const auto ready = [&] { return raw->state() != QProcess::Running || isReady(); };
    if (!started || !waitUntil(ready, kStartTimeoutMs) || raw->state() != QProcess::Running) {
        m_error = QStringLiteral("the %1 (%2) did not come up; see %3")
                      .arg(what, program, m_configDir.filePath(program + QStringLiteral(".log")));
        m_configDir.setAutoRemove(false);
        return false;
    }
    return true;
}

CommandResult runProgram(const QString& program, const QStringList& args,
                         const QProcessEnvironment& env, int timeoutMs) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    CommandResult result;
    if (!process.waitForStarted(timeoutMs)) {
        return result;
    }
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(kStopTimeoutMs);
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }
    result.finished = process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

CommandResult XSession::run(const QString& program, const QStringList& args, int timeoutMs) const {
    return runProgram(program, args, environment(), timeoutMs);
}

CommandResult XSession::xdotool(const QStringList& args, int timeoutMs) const {
    return run(QStringLiteral("xdotool"), args, timeoutMs);
}

QProcess* XSession::start(const QString& program, const QStringList& args,
                          const QProcessEnvironment& extraEnv, const QString& errorFile) {
    QProcessEnvironment env = environment();
    env.insert(extraEnv);
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(env);
    if (errorFile.isEmpty()) {
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    } else {
        process->setStandardErrorFile(errorFile);
    }
    process->start(program, args);
    process->waitForStarted(kStartTimeoutMs);
    m_programs.push_back(std::move(process));
    return m_programs.back().get();
}

bool XSession::killServer() {
    if (m_session.empty()) {
        return false;
    }
    QProcess& server = *m_session.front();
    const qint64 pid = server.processId();
    server.kill();
    if (!server.waitForFinished(kStopTimeoutMs)) {
        return false;
    }
    // Killed outright, the server cannot clear its lock and socket as its own
    // exit would; they are cleared for it unless a new server has them now.
    const int number = m_display.mid(1).toInt();
    if (fLockOwner(number) == pid) {
        QFile::remove(fSocketPath(number));
        QFile::remove(fLockPath(number));
    }
    return true;
}

QProcess* XSession::startPlanet(const QString& configDir, const QStringList& args) {
    QProcessEnvironment env;
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configDir);
    return start(QStringLiteral(PLANET_EXE), args, env);
}

// xdotool's own --sync gives up for good when a window vanishes in the middle
// of its search (BadWindow); searching again until the deadline does not.
QString XSession::fFirstWindow(const QStringList& searchArgs, int timeoutMs,
                               const std::function<bool(const QString&)>& accept) const {
    QString window;
    waitUntil(
        [&] {
            const QStringList found =
                search(QStringList{QStringLiteral("--onlyvisible")} + searchArgs);
            const auto first = std::find_if(found.begin(), found.end(), [&](const QString& id) {
                return !accept || accept(id.trimmed());
            });
            window = first == found.end() ? QString() : first->trimmed();
            return !window.isEmpty();
        },
        timeoutMs);
    return window;
}

QString XSession::waitForWindow(qint64 pid, int timeoutMs) const {
    return fFirstWindow({QStringLiteral("--pid"), QString::number(pid)}, timeoutMs);
}

bool XSession::isTooltip(const QString& windowId) const {
    return run(QStringLiteral("xprop"),
               {QStringLiteral("-id"), windowId, QStringLiteral("_NET_WM_WINDOW_TYPE")})
        .out.contains(QStringLiteral("_NET_WM_WINDOW_TYPE_TOOLTIP"));
}

QStringList XSession::search(const QStringList& args) const {
    // A search is broken off only while windows come and go, which ends soon;
    // the bound keeps a server that errs on every search from hanging a test.
    // A search that ran out of time (it asks the server about every window,
    // which takes seconds on a loaded machine) found nothing yet: it is asked
    // again too, not read as no window.
    constexpr int kTimeoutMs = 10000;
    constexpr int kSearchMs = 5000;
    CommandResult result;
    waitUntil(
        [&] {
            result = xdotool(QStringList{QStringLiteral("search")} + args, kSearchMs);
            return result.finished &&
                   !result.err.contains(QLatin1String("X Error of failed request"));
        },
        kTimeoutMs);
    return result.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList XSession::windowsOf(qint64 pid, bool onlyVisible) const {
    QStringList args;
    if (onlyVisible) {
        args << QStringLiteral("--onlyvisible");
    }
    args << QStringLiteral("--pid") << QString::number(pid);
    return search(args);
}

QString XSession::waitForWindowNamed(const QString& name, int timeoutMs) const {
    // Only the program's own windows: a window manager that draws its frames
    // in a process of its own (mutter 44 and later) names each frame after the
    // window inside it.
    const auto isPlanets = [this](const QString& id) {
        return run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("WM_CLASS")})
            .out.contains(QLatin1String("\"planet\""));
    };
    return fFirstWindow({QStringLiteral("--name"),
                         QLatin1Char('^') + QRegularExpression::escape(name) + QLatin1Char('$')},
                        timeoutMs, isPlanets);
}

namespace {
// The numbers xwininfo gives for a window, by their labels.
std::function<int(const char*)> fWindowInfo(const XSession& session, const QString& windowId) {
    const QString info =
        session.run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowId}).out;
    return [info](const char* label) {
        const QRegularExpression re(QRegularExpression::escape(QLatin1String(label)) +
                                    QStringLiteral(":\\s*(-?\\d+)"));
        return re.match(info).captured(1).toInt();
    };
}
} // namespace

QPoint XSession::innerOrigin(const QString& windowId) const {
    const auto after = fWindowInfo(*this, windowId);
    return {after("Absolute upper-left X"), after("Absolute upper-left Y")};
}

QRect XSession::outerRect(const QString& windowId) const {
    const QList<int> sides = frameExtents(windowId);
    if (sides.size() != 4) {
        return {};
    }
    const auto after = fWindowInfo(*this, windowId);
    const QRect inner(after("Absolute upper-left X"), after("Absolute upper-left Y"),
                      after("Width"), after("Height"));
    return inner.adjusted(-sides[0], -sides[2], sides[1], sides[3]);
}

QString XSession::waitForFramedWindowNamed(const QString& name, int timeoutMs) const {
    const QDeadlineTimer deadline(timeoutMs);
    const QString window = waitForWindowNamed(name, timeoutMs);
    const bool framed =
        !window.isEmpty() && waitUntil(
                                 [&] {
                                     const QList<int> sides = frameExtents(window);
                                     return sides.size() == 4 && sides != QList<int>{0, 0, 0, 0};
                                 },
                                 int(deadline.remainingTime()));
    return framed ? window : QString();
}

QString XSession::waitForSettledWindowNamed(const QString& name, int stillMs, int timeoutMs) const {
    const QDeadlineTimer deadline(timeoutMs);
    const QString window = waitForFramedWindowNamed(name, timeoutMs);
    if (window.isEmpty()) {
        return {};
    }
    QRect last = outerRect(window);
    const bool still = holdsForWithin(
        [&] {
            const QRect now = outerRect(window);
            return std::exchange(last, now) == now;
        },
        stillMs, int(deadline.remainingTime()));
    return still ? window : QString();
}

QList<int> XSession::frameExtents(const QString& windowId) const {
    // "_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 24, 4", or "not found" before it is set.
    const QString out = run(QStringLiteral("xprop"),
                            {QStringLiteral("-id"), windowId, QStringLiteral("_NET_FRAME_EXTENTS")})
                            .out;
    const qsizetype eq = out.indexOf(QLatin1Char('='));
    if (eq < 0) {
        return {};
    }
    QList<int> sides;
    for (const QString& n : out.mid(eq + 1).split(QLatin1Char(','))) {
        bool ok = false;
        sides << n.trimmed().toInt(&ok);
        if (!ok) {
            return {};
        }
    }
    return sides.size() == 4 ? sides : QList<int>{};
}

QStringList waitForLevelStates(const XSession& session, const QString& windowId,
                               const QStringList& expected, int holdMs, int timeoutMs) {
    static const QStringList levelStates{
        QStringLiteral("_NET_WM_STATE_ABOVE"), QStringLiteral("_NET_WM_STATE_BELOW"),
        QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR"), QStringLiteral("_NET_WM_STATE_SKIP_PAGER")};
    QStringList seen;
    holdsForWithin(
        [&] {
            seen.clear();
            for (const QString& s : session.windowStates(windowId)) {
                if (levelStates.contains(s)) {
                    seen << s;
                }
            }
            seen.sort();
            return seen == expected;
        },
        holdMs, timeoutMs);
    return seen;
}

QStringList XSession::windowStates(const QString& windowId) const {
    // "_NET_WM_STATE(ATOM) = _NET_WM_STATE_ABOVE, _NET_WM_STATE_SKIP_TASKBAR"
    const QString out = run(QStringLiteral("xprop"),
                            {QStringLiteral("-id"), windowId, QStringLiteral("_NET_WM_STATE")})
                            .out;
    const qsizetype eq = out.indexOf(QLatin1Char('='));
    if (eq < 0) {
        return {};
    }
    QStringList states = out.mid(eq + 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString& s : states) {
        s = s.trimmed();
    }
    return states;
}

// No --sync on mouse moves: xdotool then waits for a movement that never comes
// when the pointer is already there. The server keeps the order of the moves
// and clicks of one connection anyway.
bool XSession::moveMouse(QPoint to) const {
    return xdotool({QStringLiteral("mousemove"), fPoint(to.x()), fPoint(to.y())}).exitCode == 0;
}

bool XSession::focusWindow(const QString& windowId, int timeoutMs) const {
    return waitUntil(
        [&] {
            xdotool({QStringLiteral("windowactivate"), windowId});
            return xdotool({QStringLiteral("getwindowfocus")}).out.trimmed() == windowId;
        },
        timeoutMs);
}

bool XSession::click(QPoint at, int button) const {
    return xdotool({QStringLiteral("mousemove"), fPoint(at.x()), fPoint(at.y()),
                    QStringLiteral("click"), QString::number(button)})
               .exitCode == 0;
}

bool XSession::doubleClick(QPoint at, int button) const {
    return xdotool({QStringLiteral("mousemove"), fPoint(at.x()), fPoint(at.y()),
                    QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                    QStringLiteral("--delay"), QStringLiteral("80"), QString::number(button)})
               .exitCode == 0;
}

bool XSession::drag(QPoint from, QPoint to, int button) const {
    // Several moves with the button down, so the program sees a real drag and
    // not one jump.
    constexpr int steps = 8;
    QStringList args{QStringLiteral("mousemove"), fPoint(from.x()), fPoint(from.y()),
                     QStringLiteral("mousedown"), QString::number(button)};
    for (int i = 1; i <= steps; ++i) {
        const QPoint p = from + (to - from) * i / steps;
        args << QStringLiteral("sleep") << QStringLiteral("0.02") << QStringLiteral("mousemove")
             << fPoint(p.x()) << fPoint(p.y());
    }
    args << QStringLiteral("mouseup") << QString::number(button);
    return xdotool(args).exitCode == 0;
}

void XSession::pressKeys(const QStringList& keys) const {
    for (const QString& key : keys) {
        xdotool({QStringLiteral("key"), key});
    }
}

bool XSession::chooseFromMenu(qint64 pid, QPoint at, const QStringList& keys, int timeoutMs) const {
    const QStringList before = windowsOf(pid);
    const auto onOneOfThem = [&] {
        const QString under = fWindowUnderPointer(at);
        return std::any_of(before.begin(), before.end(),
                           [&](const QString& window) { return fIsOrFrames(under, window); });
    };
    // Each step that gives up says so, with what the server showed then.
    const auto gaveUp = [&](const char* step) {
        std::cerr << "menu: " << step << "; before: " << before.join(QLatin1Char(' ')).toStdString()
                  << ", shown now: " << windowsOf(pid).join(QLatin1Char(' ')).toStdString()
                  << ", under the pointer: " << fWindowUnderPointer(at).toStdString() << ", focus: "
                  << xdotool({QStringLiteral("getwindowfocus")}).out.trimmed().toStdString()
                  << '\n';
        return false;
    };
    if (!waitUntil(onOneOfThem, timeoutMs)) {
        return gaveUp("no window of the program came under the pointer");
    }
    if (!click(at, 3)) {
        return gaveUp("the right click could not be sent");
    }
    // A tooltip is a window of the process too, and keys pressed at it get lost.
    const auto menuShown = [&] {
        for (const QString& window : windowsOf(pid)) {
            if (!before.contains(window) && !isTooltip(window)) {
                return true;
            }
        }
        return false;
    };
    if (!waitUntil(menuShown, timeoutMs)) {
        return gaveUp("no menu window appeared");
    }
    if (!waitForFocus(pid, timeoutMs)) {
        return gaveUp("the program never had the focus");
    }
    pressKeys(keys);
    return true;
}

QString XSession::fTopLevel(const QString& windowId) const {
    // "Root window id: 0x50d (the root window) ...", "Parent window id: 0x200162 ..."
    const QRegularExpression rootLine(QStringLiteral("Root window id: 0x([0-9a-f]+)"));
    const QRegularExpression parentLine(QStringLiteral("Parent window id: 0x([0-9a-f]+)"));
    QString window = windowId;
    for (int depth = 0; depth < 8; ++depth) {
        const QString tree = run(QStringLiteral("xwininfo"),
                                 {QStringLiteral("-tree"), QStringLiteral("-id"), window})
                                 .out;
        const auto root = rootLine.match(tree);
        const auto parent = parentLine.match(tree);
        if (!root.hasMatch() || !parent.hasMatch()) {
            return {};
        }
        if (parent.captured(1) == root.captured(1)) {
            return window;
        }
        window = QString::number(parent.captured(1).toULongLong(nullptr, 16));
    }
    return {};
}

QString XSession::fWindowUnderPointer(QPoint at) const {
    // "WINDOW=2097840" among its lines: the top-level window the pointer is
    // in, the client or its frame.
    const QString out = xdotool({QStringLiteral("mousemove"), fPoint(at.x()), fPoint(at.y()),
                                 QStringLiteral("getmouselocation"), QStringLiteral("--shell")})
                            .out;
    return QRegularExpression(QStringLiteral("WINDOW=(\\d+)")).match(out).captured(1);
}

bool XSession::fIsOrFrames(const QString& under, const QString& windowId) const {
    return !under.isEmpty() && (under == windowId || under == fTopLevel(windowId));
}

bool XSession::takesInputAt(const QString& windowId, QPoint at) const {
    return fIsOrFrames(fWindowUnderPointer(at), windowId);
}

bool XSession::waitForInputAt(const QString& windowId, QPoint at, int timeoutMs) const {
    return waitUntil([&] { return takesInputAt(windowId, at); }, timeoutMs);
}

bool XSession::clickOn(const QString& windowId, QPoint at, int button) const {
    return waitForInputAt(windowId, at) && click(at, button);
}

bool XSession::waitForFocus(qint64 pid, int timeoutMs) const {
    return waitUntil(
        [&] {
            const QString focused = xdotool({QStringLiteral("getwindowfocus")}).out.trimmed();
            return !focused.isEmpty() && windowsOf(pid, false).contains(focused);
        },
        timeoutMs);
}

bool XSession::wheel(QPoint at, int lines, const QStringList& modifiers) const {
    if (lines == 0) {
        return moveMouse(at);
    }
    QStringList args{QStringLiteral("mousemove"), fPoint(at.x()), fPoint(at.y())};
    for (const QString& m : modifiers) {
        args << QStringLiteral("keydown") << m;
    }
    args << QStringLiteral("click") << QStringLiteral("--repeat")
         << QString::number(std::abs(lines)) << QStringLiteral("--delay") << QStringLiteral("30")
         << (lines > 0 ? QStringLiteral("4") : QStringLiteral("5"));
    for (const QString& m : modifiers) {
        args << QStringLiteral("keyup") << m;
    }
    return xdotool(args).exitCode == 0;
}

QImage XSession::screenshot(const QString& pngPath) const {
    run(QStringLiteral("import"),
        {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:") + pngPath},
        20000);
    return QImage(pngPath);
}

} // namespace e2e
