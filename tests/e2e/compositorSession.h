#pragma once
// A Wayland compositor started headless for one test, with its Xwayland
// display. Compositors refuse to run as root, so each runs as a throw-away
// user with a home and runtime folder of its own; the destructor ends every
// process of that user by its pid (the compositor, its dbus daemon, its
// Xwayland and whatever else it started), removes what they left in /tmp and
// removes the user. The X display is opened to root, so the test's own tools
// and the planet reach it through an ordinary XSession attached to it.
#include "throwAwayUser.h"
#include "xSession.h"

#include <QProcess>
#include <QString>
#include <memory>
#include <sys/types.h>

namespace e2e {

enum class Compositor { Mutter, Kwin, Sway, Labwc };
// Whether the session runs an X server for its X11 clients. Without one
// (sway and kwin only) there is no x().
enum class Xwayland { On, Off };

QString fCompositorName(Compositor compositor);

class CompositorSession {
public:
    // sway and kwin can have more than one output (side by side, left to
    // right, each 1920 x 1080 device pixels, the first at the origin); sway
    // alone a scale other than 1 (every output's).
    explicit CompositorSession(Compositor compositor, int outputs = 1, double scale = 1.0,
                               Xwayland xwayland = Xwayland::On);
    ~CompositorSession();
    CompositorSession(const CompositorSession&) = delete;
    CompositorSession& operator=(const CompositorSession&) = delete;

    // False, with the reason in error(), when the compositor is not installed
    // or did not come up within the deadline.
    bool isReady() const { return m_ready; }
    const QString& error() const { return m_error; }
    // Not ready because this machine cannot run it at all: the compositor is
    // not installed, or the tests do not run as root (who alone may make users).
    bool unavailable() const { return m_unavailable; }
    // The session on the compositor's Xwayland display (with Xwayland::On).
    XSession& x() { return *m_x; }
    // The compositor's Wayland socket, a full path a client run as root can
    // give as WAYLAND_DISPLAY.
    const QString& waylandSocket() const { return m_waylandSocket; }
    // kwin run as a window of this compositor (sway), at the size of the
    // window sway gives it: a second compositor whose output a screenshot of
    // the first shows, and which takes the first one's pointer. Its Wayland
    // socket as a full path; empty, with the reason in error(), when it did
    // not come up. Ended with the session.
    QString startNestedKwin(int outputs = 1);
    // kscreen-doctor ARGS on kwin, under a session bus of its own (which
    // starts its backend), as the user.
    CommandResult kscreenDoctor(const QStringList& args) const;
    // dbus-send ARGS on the nested kwin's own session bus (startNestedKwin),
    // as the user.
    CommandResult nestedKwinCall(const QStringList& args) const;
    // A command to sway through its IPC socket (swaymsg ARGS), as its user.
    CommandResult swaymsg(const QStringList& args) const;
    // labwc's virtual output VIRTUAL-1 added or removed (F1, F2 with the logo
    // key, bound to those actions in its configuration), and the names of
    // the outputs it has then (wlr-randr).
    bool labwcVirtualOutput(bool add) const;
    QStringList wlrOutputs() const;
    // wlr-randr ARGS on a wlroots compositor, as its user.
    CommandResult wlrRandr(const QStringList& args) const;

private:
    bool shareXSocketFolder();
    bool addUser(); // with its runtime folder
    bool startCompositor(Compositor compositor, int outputs, double scale, Xwayland xwayland);
    // A copy of kwin_wayland in the user's home (see kwinCommand).
    bool copyKwin();
    bool waitForDisplays(Xwayland xwayland);
    bool openDisplayToRoot();
    bool sizeLabwcOutput();
    CommandResult runAsUser(const QStringList& command, int timeoutMs = 10000) const;
    // The runuser arguments for command with the session's runtime folder and
    // the extra environment lines.
    QStringList fRunuserArguments(const QStringList& command, const QStringList& extra) const;
    QString userFile(const QString& name) const { return m_user->homeFile(name); }
    void removeLeftovers() const;

    QString m_error;
    bool m_ready = false;
    bool m_unavailable = false;
    std::unique_ptr<ThrowAwayUser> m_user;
    QString m_runtime;
    QString m_display; // ":N"
    QString m_waylandSocket;
    QString m_xauthority;
    QProcess m_compositor;
    QProcess m_nested;
    std::unique_ptr<XSession> m_x;
};

} // namespace e2e
