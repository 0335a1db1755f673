/*
 * Runs one headless Wayland compositor as a throw-away user for end-to-end tests and, unless
 * Xwayland is off, hands its X display to an XSession. The constructor's steps run in a fixed
 * order: make the shared X socket folder, add the user with a private runtime folder, start the
 * compositor through runuser, wait for its Wayland socket and X display, size labwc's output, open
 * the display to root, and create the XSession. Any failed step stops construction with m_error
 * set and m_ready false. The tool helpers (swaymsg, wlr-randr, kscreen-doctor, wtype, dbus-send)
 * all run as the same user through runAsUser against the same runtime folder. The destructor ends
 * the XSession first, then the user's processes, then removes the X sockets and lock files the
 * user left behind.
 */
#include "compositorSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace e2e {

namespace {
// The limit for every come-up wait: the Wayland and X sockets, the nested kwin socket, xhost and
// the window manager check.
constexpr int kComeUpMs = 60000;
// The limit for every process start and for each finish wait in the destructor.
constexpr int kEndMs = 5000;
// Where every X server of the machine, each Xwayland too, has its socket.
const char* const kXSocketFolder = "/tmp/.X11-unix";

// How each compositor is started headless on one 1920 x 1080 output, with
// Xwayland running from the start unless the session is to have none.
struct CompositorLaunch {
    Compositor compositor;
    const char* name;
    const char* program;
    // The command run as the user, in the user's home folder.
    QStringList (*command)(const QString& home, int outputs, Xwayland xwayland);
    // Extra environment.
    QStringList environment;
};

// Ignores all three arguments: mutter always gets one 1920x1080 virtual monitor, and nothing here
// adds or removes Xwayland.
QStringList mutterCommand(const QString&, int, Xwayland) {
    return {QStringLiteral("dbus-run-session"), QStringLiteral("--"),
            QStringLiteral("mutter"),           QStringLiteral("--wayland"),
            QStringLiteral("--headless"),       QStringLiteral("--virtual-monitor"),
            QStringLiteral("1920x1080")};
}

// kwin_wayland carries a file capability, which makes the kernel run it as a
// secure program for an ordinary user; a copy has none.
QStringList kwinCommand(const QString& home, int outputs, Xwayland xwayland) {
    // Only kwin takes the output count and the Xwayland choice straight from its arguments.
    QStringList command{QStringLiteral("dbus-run-session"),
                        QStringLiteral("--"),
                        home + QStringLiteral("/kwin_wayland"),
                        QStringLiteral("--virtual"),
                        QStringLiteral("--width"),
                        QStringLiteral("1920"),
                        QStringLiteral("--height"),
                        QStringLiteral("1080"),
                        QStringLiteral("--output-count"),
                        QString::number(outputs)};
    if (xwayland == Xwayland::On) {
        command << QStringLiteral("--xwayland");
    }
    return command;
}

// Outputs, scale and Xwayland are set in sway.config, which startCompositor writes before this
// runs.
QStringList swayCommand(const QString& home, int, Xwayland) {
    return {QStringLiteral("sway"), QStringLiteral("-c"), home + QStringLiteral("/sway.config")};
}

// rc.xml holds kLabwcConfig, which startCompositor writes into the home folder.
QStringList labwcCommand(const QString& home, int, Xwayland) {
    return {QStringLiteral("labwc"), QStringLiteral("-c"), home + QStringLiteral("/rc.xml")};
}

// Keys that add and remove a virtual output, which labwc offers only as
// actions; the test presses them with wtype. Its Xwayland otherwise ends
// whenever no X client is connected, between one tool of a test and the next.
const char* const kLabwcConfig = R"(<?xml version="1.0"?>
<labwc_config>
  <core><xwaylandPersistence>yes</xwaylandPersistence></core>
  <keyboard>
    <keybind key="W-F1"><action name="VirtualOutputAdd" output_name="VIRTUAL-1"/></keybind>
    <keybind key="W-F2"><action name="VirtualOutputRemove" output_name="VIRTUAL-1"/></keybind>
  </keyboard>
</labwc_config>
)";

// The wlroots headless backend with the software renderer, started with no input devices.
const QStringList kWlrootsHeadless{QStringLiteral("WLR_BACKENDS=headless"),
                                   QStringLiteral("WLR_RENDERER=pixman"),
                                   QStringLiteral("WLR_LIBINPUT_NO_DEVICES=1")};

// The first entry is also what fLaunch returns for any value not listed.
const CompositorLaunch kLaunches[] = {
    {Compositor::Mutter, "mutter", "mutter", mutterCommand, {}},
    {Compositor::Kwin, "kwin", "kwin_wayland", kwinCommand, {}},
    {Compositor::Sway, "sway", "sway", swayCommand, kWlrootsHeadless},
    {Compositor::Labwc, "labwc", "labwc", labwcCommand, kWlrootsHeadless},
};

// A linear search; a value missing from the table gets mutter's entry.
const CompositorLaunch& fLaunch(Compositor compositor) {
    for (const CompositorLaunch& launch : kLaunches) {
        if (launch.compositor == compositor) {
            return launch;
        }
    }
    return kLaunches[0];
}

// False for a missing path, so an absent socket never counts as the user's.
bool fOwnedBy(const QString& path, uid_t uid) {
    const QFileInfo info(path);
    return info.exists() && info.ownerId() == uid;
}
} // namespace

QString fCompositorName(Compositor compositor) {
    return QLatin1String(fLaunch(compositor).name);
}

// m_unavailable is set only when the program is missing or the user cannot be made, which marks
// these apart from a compositor that failed.
CompositorSession::CompositorSession(Compositor compositor, int outputs, double scale,
                                     Xwayland xwayland) {
    const CompositorLaunch& launch = fLaunch(compositor);
    if (QStandardPaths::findExecutable(QLatin1String(launch.program)).isEmpty()) {
        m_error = QStringLiteral("%1 is not installed").arg(QLatin1String(launch.program));
        m_unavailable = true;
        return;
    }
    // The || chain stops at the first failure; each step needs the one before it, since the
    // compositor needs the user and its runtime folder, and Xwayland needs the shared socket
    // folder.
    if (!shareXSocketFolder() || !addUser() ||
        !startCompositor(compositor, outputs, scale, xwayland) || !waitForDisplays(xwayland)) {
        return;
    }
    if (compositor == Compositor::Labwc && !sizeLabwcOutput()) {
        return;
    }
    // With Xwayland off there is no X display, so m_x stays null and the session is ready at once.
    if (xwayland == Xwayland::Off) {
        m_ready = true;
        return;
    }
    // Root must be let in first, since the XSession opens the display from this process.
    if (!openDisplayToRoot()) {
        return;
    }
    QProcessEnvironment env;
    // Set only when waitForDisplays found an authority file in the runtime folder.
    if (!m_xauthority.isEmpty()) {
        env.insert(QStringLiteral("XAUTHORITY"), m_xauthority);
    }
    m_x = std::make_unique<XSession>(m_display, env);
    m_ready = m_x->isReady();
    // m_x ends up non-null only in a ready session with Xwayland.
    if (!m_ready) {
        m_error = m_x->error();
        m_x.reset();
    }
}

CompositorSession::~CompositorSession() {
    // The XSession is ended first, while its display is still being served.
    m_x.reset();
    // Without a ready user nothing was started, so there is nothing to end or clean up.
    if (!m_user || !m_user->isReady()) {
        return;
    }
    m_user->endProcesses();
    m_compositor.waitForFinished(kEndMs);
    m_nested.waitForFinished(kEndMs);
    // Runs after the processes have had time to end, so only sockets and locks they left behind
    // are removed.
    removeLeftovers();
    m_user.reset();
}

// On a machine where no X server has run yet, the first Xwayland makes the
// folder of X's sockets itself, as the throw-away user, who is gone by the
// next session: every later Xwayland then refuses a folder it does not own.
// It is made as a system's X server would make it, root's and open to all.
bool CompositorSession::shareXSocketFolder() {
    struct stat info {};
    // Kept as it is only when root owns it and its mode is exactly sticky plus read, write and
    // search for all.
    if (stat(kXSocketFolder, &info) == 0 && info.st_uid == 0 && (info.st_mode & 07777) == 01777) {
        return true;
    }
    // A folder that already exists with the wrong owner or mode passes mkdir through EEXIST and is
    // then corrected; chmod runs anyway, since the umask can narrow mkdir's mode.
    const bool shared = (mkdir(kXSocketFolder, 01777) == 0 || errno == EEXIST) &&
                        chown(kXSocketFolder, 0, 0) == 0 && chmod(kXSocketFolder, 01777) == 0;
    if (!shared) {
        m_error = QLatin1String(kXSocketFolder) +
                  QStringLiteral(" could not be made root's and open to all");
    }
    return shared;
}

bool CompositorSession::addUser() {
    m_user = std::make_unique<ThrowAwayUser>(QStringLiteral("planetwl"));
    // A user that reports ready but also carries an error is treated as a failure too.
    if (!m_user->isReady() || !m_user->error().isEmpty()) {
        m_error = QStringLiteral("for the compositor: ") + m_user->error();
        m_unavailable = m_user->unavailable();
        return false;
    }
    m_runtime = m_user->homeFile(QStringLiteral("runtime"));
    QDir().mkpath(m_runtime);
    // The runtime folder gets owner-only access and then the user's ownership, as XDG_RUNTIME_DIR
    // requires.
    QFile::setPermissions(m_runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The result rests only on the chown.
    return chown(QFile::encodeName(m_runtime).constData(), m_user->uid(), m_user->gid()) == 0;
}

QStringList CompositorSession::fRunuserArguments(const QStringList& command,
                                                 const QStringList& extra) const {
    // XDG_RUNTIME_DIR comes first, then the caller's variables.
    return m_user->runuserArguments(
        command, QStringList{QStringLiteral("XDG_RUNTIME_DIR=") + m_runtime} + extra);
}

// runuser with a clean environment: the compositor sees nothing of the
// test's own display or session.
CommandResult CompositorSession::runAsUser(const QStringList& command, int timeoutMs) const {
    // m_display stays empty until waitForDisplays finds an X display, and it stays empty when
    // Xwayland is off.
    QStringList extra{QStringLiteral("DISPLAY=") + m_display};
    if (!m_xauthority.isEmpty()) {
        extra << QStringLiteral("XAUTHORITY=") + m_xauthority;
    }
    return runProgram(QStringLiteral("runuser"), fRunuserArguments(command, extra),
                      QProcessEnvironment::systemEnvironment(), timeoutMs);
}

bool CompositorSession::copyKwin() {
    const QString copy = userFile(QStringLiteral("kwin_wayland"));
    // A copy already in the home folder is reused.
    if (QFile::exists(copy)) {
        return true;
    }
    if (!QFile::copy(QStandardPaths::findExecutable(QStringLiteral("kwin_wayland")), copy)) {
        m_error = QStringLiteral("kwin_wayland could not be copied");
        return false;
    }
    // Others may read and run the copy, so the throw-away user can start it.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadOther | QFile::ExeOther);
    return true;
}

QString CompositorSession::startNestedKwin(int outputs) {
    // Needs a ready session, a known Wayland socket and the kwin copy; otherwise returns an empty
    // path.
    if (!isReady() || m_waylandSocket.isEmpty() || !copyKwin()) {
        return {};
    }
    const QString socket = QStringLiteral("wayland-nested-kwin");
    // A second call returns the running instance's socket, whatever outputs it asks for.
    if (m_nested.state() == QProcess::Running) {
        return QDir(m_runtime).filePath(socket); // one nested kwin serves every test
    }
    // The bus's address is written down first, for nestedKwinCall.
    const QStringList args = fRunuserArguments(
        {QStringLiteral("dbus-run-session"), QStringLiteral("--"), QStringLiteral("sh"),
         QStringLiteral("-c"),
         QStringLiteral("printf %s \"$DBUS_SESSION_BUS_ADDRESS\" >\"$0\" && exec \"$@\""),
         userFile(QStringLiteral("nested.bus")), userFile(QStringLiteral("kwin_wayland")),
         QStringLiteral("--wayland-display"), QFileInfo(m_waylandSocket).fileName(),
         QStringLiteral("--socket"), socket, QStringLiteral("--output-count"),
         QString::number(outputs)},
        {QStringLiteral("WAYLAND_DISPLAY=") + QFileInfo(m_waylandSocket).fileName()});
    // Only standard error is kept, in nested.log, for the error message below.
    m_nested.setStandardOutputFile(QProcess::nullDevice());
    m_nested.setStandardErrorFile(userFile(QStringLiteral("nested.log")));
    m_nested.start(QStringLiteral("runuser"), args);
    const QString path = QDir(m_runtime).filePath(socket);
    // The nested kwin counts as up once its socket exists in the runtime folder.
    if (!m_nested.waitForStarted(kEndMs) ||
        !waitUntil([&] { return QFileInfo::exists(path); }, kComeUpMs)) {
        m_error = QStringLiteral("nested kwin did not come up; see ") +
                  userFile(QStringLiteral("nested.log"));
        // Keeps the home folder, and nested.log in it, for inspection after the session ends.
        m_user->keepHome();
        return {};
    }
    return path;
}

CommandResult CompositorSession::swaymsg(const QStringList& args) const {
    // Sway's IPC socket is found by its name pattern in the runtime folder; the first match is
    // used, and with none an empty result comes back without running anything.
    const QStringList sockets =
        QDir(m_runtime).entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System | QDir::Hidden);
    if (sockets.isEmpty()) {
        return {};
    }
    return runAsUser(
        QStringList{QStringLiteral("env"),
                    QStringLiteral("SWAYSOCK=") + QDir(m_runtime).filePath(sockets.first()),
                    QStringLiteral("swaymsg")} +
        args);
}

bool CompositorSession::labwcVirtualOutput(bool add) const {
    // The logo+F1 and logo+F2 presses match the W-F1 and W-F2 keybinds in kLabwcConfig, which add
    // and remove VIRTUAL-1.
    const QString key = add ? QStringLiteral("F1") : QStringLiteral("F2");
    // True means wtype exited with 0; it does not confirm that labwc changed its outputs.
    return runAsUser({QStringLiteral("env"),
                      QStringLiteral("WAYLAND_DISPLAY=") + QFileInfo(m_waylandSocket).fileName(),
                      QStringLiteral("wtype"), QStringLiteral("-M"), QStringLiteral("logo"),
                      QStringLiteral("-P"), key, QStringLiteral("-p"), key, QStringLiteral("-m"),
                      QStringLiteral("logo")})
               .exitCode == 0;
}

CommandResult CompositorSession::nestedKwinCall(const QStringList& args) const {
    // nested.bus holds the address printf wrote with no newline, so it goes into --bus as read;
    // with no file there, an empty result comes back.
    QFile bus(userFile(QStringLiteral("nested.bus")));
    if (!bus.open(QIODevice::ReadOnly)) {
        return {};
    }
    return runAsUser(QStringList{QStringLiteral("dbus-send"),
                                 QStringLiteral("--bus=") + QString::fromUtf8(bus.readAll())} +
                     args);
}

CommandResult CompositorSession::kscreenDoctor(const QStringList& args) const {
    // kscreen-doctor gets a bus of its own and a 30 s limit.
    return runAsUser(
        QStringList{QStringLiteral("dbus-run-session"), QStringLiteral("--"), QStringLiteral("env"),
                    QStringLiteral("WAYLAND_DISPLAY=") + QFileInfo(m_waylandSocket).fileName(),
                    QStringLiteral("kscreen-doctor")} +
            args,
        30000);
}

CommandResult CompositorSession::wlrRandr(const QStringList& args) const {
    return runAsUser(
        QStringList{QStringLiteral("env"),
                    QStringLiteral("WAYLAND_DISPLAY=") + QFileInfo(m_waylandSocket).fileName(),
                    QStringLiteral("wlr-randr")} +
        args);
}

// wlr-randr starts each output at the left margin with its name as the first word, and indents
// that output's properties; for a line "HEADLESS-1 \"Headless\"" the name is HEADLESS-1.
QStringList CompositorSession::wlrOutputs() const {
    const QString listed = wlrRandr({}).out;
    QStringList names;
    for (const QString& line : listed.split(QLatin1Char('\n'))) {
        if (!line.isEmpty() && !line.front().isSpace()) {
            names << line.section(QLatin1Char(' '), 0, 0);
        }
    }
    return names;
}

bool CompositorSession::startCompositor(Compositor compositor, int outputs, double scale,
                                        Xwayland xwayland) {
    const CompositorLaunch& launch = fLaunch(compositor);
    // kwin runs from its copy, so the copy must exist before the launch.
    if (compositor == Compositor::Kwin && !copyKwin()) {
        return false;
    }
    QStringList environment = launch.environment;
    if (compositor == Compositor::Labwc) {
        QFile config(userFile(QStringLiteral("rc.xml")));
        if (!config.open(QIODevice::WriteOnly) || config.write(kLabwcConfig) < 0) {
            m_error = QStringLiteral("no labwc configuration");
            return false;
        }
        // The file is written by this process, so others are given read access for the user to
        // load it.
        config.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    }
    if (compositor == Compositor::Sway) {
        QByteArray text = xwayland == Xwayland::On ? "xwayland force\n" : "xwayland disable\n";
        // Outputs sit side by side in logical pixels: at scale 2, output 2 (i = 1) starts at 1920
        // / 2 = 960. Only sway uses scale; the other commands ignore it.
        for (int i = 0; i < outputs; ++i) {
            text +=
                QStringLiteral("output HEADLESS-%1 resolution 1920x1080 position %2 0 scale %3\n")
                    .arg(i + 1)
                    .arg(qRound(i * 1920 / scale))
                    .arg(scale)
                    .toUtf8();
        }
        QFile config(userFile(QStringLiteral("sway.config")));
        if (!config.open(QIODevice::WriteOnly) || config.write(text) < 0) {
            m_error = QStringLiteral("no sway configuration");
            return false;
        }
        config.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
        // Makes the headless backend create as many outputs as the config describes.
        environment << QStringLiteral("WLR_HEADLESS_OUTPUTS=%1").arg(outputs);
    }
    const QStringList args =
        fRunuserArguments(launch.command(m_user->home(), outputs, xwayland), environment);
    m_compositor.setStandardOutputFile(QProcess::nullDevice());
    m_compositor.setStandardErrorFile(userFile(QStringLiteral("compositor.log")));
    m_compositor.start(QStringLiteral("runuser"), args);
    // Only the start of runuser is checked here; whether the compositor comes up is checked in
    // waitForDisplays.
    if (!m_compositor.waitForStarted(kEndMs)) {
        m_error = QStringLiteral("runuser did not start");
        return false;
    }
    return true;
}

// The Wayland socket in the runtime folder, then the lowest X display whose
// socket belongs to the user (mutter's second one serves its own helpers);
// the X authority file, if the compositor made one, lies in the runtime folder.
bool CompositorSession::waitForDisplays(Xwayland xwayland) {
    const bool up = waitUntil(
        [&] {
            // A compositor that has exited ends the wait at once; the check after the wait turns
            // that into an error.
            if (m_compositor.state() != QProcess::Running) {
                return true;
            }
            const QStringList wayland = QDir(m_runtime).entryList({QStringLiteral("wayland-*")},
                                                                  QDir::System | QDir::Hidden);
            // Skips the .lock files that lie next to the Wayland socket.
            const auto waylandSocket =
                std::find_if(wayland.cbegin(), wayland.cend(),
                             [](const QString& n) { return !n.endsWith(QLatin1String(".lock")); });
            if (waylandSocket == wayland.cend()) {
                return false;
            }
            m_waylandSocket = QDir(m_runtime).filePath(*waylandSocket);
            if (xwayland == Xwayland::Off) {
                return true;
            }
            const QStringList sockets =
                QDir(QLatin1String(kXSocketFolder)).entryList({QStringLiteral("X*")}, QDir::System);
            int lowest = -1;
            for (const QString& socket : sockets) {
                // The number comes from the name after "X": X1 gives 1.
                const int number = socket.mid(1).toInt();
                if (fOwnedBy(QLatin1String(kXSocketFolder) + QLatin1Char('/') + socket,
                             m_user->uid()) &&
                    (lowest < 0 || number < lowest)) {
                    lowest = number;
                }
            }
            // None of the user's X sockets is there yet, so the wait goes on.
            if (lowest < 0) {
                return false;
            }
            m_display = QStringLiteral(":%1").arg(lowest);
            return true;
        },
        kComeUpMs);
    // Failing either way keeps the home folder, and compositor.log in it.
    if (!up || m_compositor.state() != QProcess::Running) {
        m_error = QStringLiteral("the compositor did not come up; see ") +
                  userFile(QStringLiteral("compositor.log"));
        m_user->keepHome();
        return false;
    }
    const QStringList auth =
        QDir(m_runtime).entryList({QStringLiteral("*auth*")}, QDir::Files | QDir::Hidden);
    // The first file whose name contains "auth"; with none, XAUTHORITY is not set anywhere.
    m_xauthority = auth.isEmpty() ? QString() : QDir(m_runtime).filePath(auth.first());
    return true;
}

// Xwayland lets in only the user who runs it: the user lets root in too, once
// the server answers and its window manager has announced itself.
bool CompositorSession::openDisplayToRoot() {
    const bool open = waitUntil(
        [&] {
            // Tried again until xhost exits with 0, each try capped at five seconds.
            return runAsUser({QStringLiteral("xhost"), QStringLiteral("+si:localuser:root")}, 5000)
                       .exitCode == 0;
        },
        kComeUpMs);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    // Asked from this process with DISPLAY set, so it also proves root can connect now.
    const bool managed =
        open && waitUntil(
                    [&] {
                        // A window manager sets _NET_SUPPORTING_WM_CHECK on the root window; xprop
                        // prints "window id" only when it is set.
                        return runProgram(QStringLiteral("xprop"),
                                          {QStringLiteral("-root"),
                                           QStringLiteral("_NET_SUPPORTING_WM_CHECK")},
                                          env, 5000)
                            .out.contains(QStringLiteral("window id"));
                    },
                    kComeUpMs);
    if (!managed) {
        m_error = QStringLiteral("Xwayland %1 did not open to root or has no window manager")
                      .arg(m_display);
        return false;
    }
    return true;
}

// labwc has no setting for its headless output's size: it starts at
// 1280 x 720 and is given the size every session has once it is up (its
// socket may come before its output).
bool CompositorSession::sizeLabwcOutput() {
    CommandResult sized;
    // Retried until wlr-randr exits with 0, for up to ten seconds.
    const bool done = waitUntil(
        [&] {
            sized = wlrRandr({QStringLiteral("--output"), QStringLiteral("HEADLESS-1"),
                              QStringLiteral("--custom-mode"), QStringLiteral("1920x1080")});
            return sized.exitCode == 0;
        },
        10000);
    if (!done) {
        // The message carries the last try's error output.
        m_error = QStringLiteral("labwc's output was not sized: ") + sized.err;
        return false;
    }
    return true;
}

// A killed Xwayland leaves its socket and lock file behind.
void CompositorSession::removeLeftovers() const {
    // Sockets lie in the X socket folder and lock files such as .X1-lock in /tmp; only entries
    // owned by the throw-away user are removed, so other X servers' files stay.
    for (const QString& folder : {QString::fromLatin1(kXSocketFolder), QStringLiteral("/tmp")}) {
        const QStringList entries =
            QDir(folder).entryList({QStringLiteral("X*"), QStringLiteral(".X*-lock")},
                                   QDir::System | QDir::Files | QDir::Hidden);
        for (const QString& entry : entries) {
            const QString path = folder + QLatin1Char('/') + entry;
            if (fOwnedBy(path, m_user->uid())) {
                QFile::remove(path);
            }
        }
    }
}

} // namespace e2e
