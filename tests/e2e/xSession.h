#pragma once
// A private X session for one end-to-end test: Xvfb on a free display, its
// own message bus, openbox, optionally a compositing manager, and helpers that
// drive and inspect it with the ordinary X command-line tools. Every wait is
// bounded; the destructor ends whatever the session started.
#include "../doubles/qtPrinters.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

namespace e2e {

// Long enough for a first paint, or for a program's answer to input, on a
// loaded machine under the sanitizers.
inline constexpr int SCREEN_DEADLINE_MS = 10000;

struct CommandResult {
    bool finished = false; // false when it could not start, timed out or crashed
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs a program to its end (at most timeoutMs, then it is killed).
CommandResult runProgram(const QString& program, const QStringList& args,
                         const QProcessEnvironment& env, int timeoutMs = 10000);

class XSession {
public:
    explicit XSession(bool withCompositor = false);
    // A session on a display someone else runs (a Wayland compositor's
    // Xwayland): nothing is started for it, and env joins the environment.
    XSession(const QString& display, const QProcessEnvironment& env);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // False (with the reason in error()) when a part of the session did not come up.
    bool isReady() const { return m_error.isEmpty(); }
    const QString& error() const { return m_error; }
    const QString& display() const { return m_display; }

    // The environment programs of this session run with: DISPLAY set, the xcb
    // platform forced, config and runtime folders of the session's own.
    QProcessEnvironment environment() const;

    // Runs a program to its end (at most timeoutMs) and returns its standard output.
    CommandResult run(const QString& program, const QStringList& args, int timeoutMs = 10000) const;
    CommandResult xdotool(const QStringList& args, int timeoutMs = 10000) const;

    // Starts a program that lives until the session ends (or until the caller
    // ends it). extraEnv entries override the session's environment. Its
    // standard error goes to errorFile, or along with the test's own.
    QProcess* start(const QString& program, const QStringList& args,
                    const QProcessEnvironment& extraEnv = {}, const QString& errorFile = {});
    // The planet executable with its settings in configDir ($XDG_CONFIG_HOME).
    QProcess* startPlanet(const QString& configDir, const QStringList& args = {});

    // The id (decimal) of the first visible window of the process, or of the
    // program's windows the one of that name; empty when none appeared within
    // timeoutMs.
    QString waitForWindow(qint64 pid, int timeoutMs = 10000) const;
    QString waitForWindowNamed(const QString& name, int timeoutMs = 10000) const;

    // The first visible window of that name once the window manager has framed
    // it (_NET_FRAME_EXTENTS set, a side not 0): only then does innerOrigin
    // stop moving by the frame. Empty when that did not happen within timeoutMs.
    QString waitForFramedWindowNamed(const QString& name, int timeoutMs = 15000) const;
    // The framed window once it has stayed where it is and as big as it is for
    // stillMs: the program may still move it to its stored place or fit it to
    // the screen after the window manager has mapped it, and a click aimed
    // before that lands wherever the window was.
    QString waitForSettledWindowNamed(const QString& name, int stillMs = 500,
                                      int timeoutMs = 15000) const;

    // The window ids an xdotool search finds (args follow "search"). xdotool
    // gives up a whole search with an X error when a window vanishes while it
    // walks the tree, and prints nothing: a search broken off like that is
    // asked again, so an empty list means no window matched.
    QStringList search(const QStringList& args) const;
    // The ids of the process's mapped windows, or with onlyVisible false of
    // all the windows it has.
    QStringList windowsOf(qint64 pid, bool onlyVisible = true) const;
    // Does the toolkit mark the window as a tooltip?
    bool isTooltip(const QString& windowId) const;

    // Ends the X server (by its pid) as a crash would; false when it did not end.
    bool killServer();

    // The _NET_WM_STATE atoms of a window, e.g. "_NET_WM_STATE_ABOVE".
    QStringList windowStates(const QString& windowId) const;
    // Where a window's inner area starts on the screen.
    QPoint innerOrigin(const QString& windowId) const;
    // The frame the window manager put around a window: left, right, top,
    // bottom; empty while it has not said.
    QList<int> frameExtents(const QString& windowId) const;
    // The whole window on the screen, the window manager's frame included;
    // empty while the frame is not known.
    QRect outerRect(const QString& windowId) const;

    // Asks the window manager to give the window the focus, until it has it
    // (at most timeoutMs); false when it never did.
    bool focusWindow(const QString& windowId, int timeoutMs = 5000) const;
    // Whether a press at a point would reach the window: the server puts the
    // pointer, moved there, in it or in the frame around it. Until then the
    // window may still be on its way (not mapped, not placed, covered) or
    // take no input there (its input shape follows what it has painted).
    bool takesInputAt(const QString& windowId, QPoint at) const;
    // Waits (bounded) until takesInputAt holds; false when it never did.
    bool waitForInputAt(const QString& windowId, QPoint at,
                        int timeoutMs = SCREEN_DEADLINE_MS) const;
    // A left (or other) click at a point once the window takes input there;
    // false when it never did or the click failed.
    bool clickOn(const QString& windowId, QPoint at, int button = 1) const;
    // Waits (bounded) until a window of the process has the keyboard focus:
    // keys pressed before that go to whichever window had it.
    bool waitForFocus(qint64 pid, int timeoutMs = SCREEN_DEADLINE_MS) const;

    // Real pointer input. Buttons as X numbers: 1 left, 2 middle, 3 right.
    bool moveMouse(QPoint to) const;
    bool click(QPoint at, int button = 1) const;
    bool doubleClick(QPoint at, int button = 1) const;
    bool drag(QPoint from, QPoint to, int button = 1) const;
    // Keys pressed in turn, named as xdotool names them ("Down", "Return").
    void pressKeys(const QStringList& keys) const;
    // Right-clicks at a point of the process's window once it takes input
    // there, waits until the process has mapped one more window that is not a
    // tooltip (its menu) and holds the keyboard focus, and then presses keys;
    // false when that did not happen within timeoutMs.
    bool chooseFromMenu(qint64 pid, QPoint at, const QStringList& keys,
                        int timeoutMs = SCREEN_DEADLINE_MS) const;
    // Wheel lines at a point: positive away from the user (button 4), negative
    // towards (button 5); modifiers as xdotool names them ("ctrl", "shift").
    bool wheel(QPoint at, int lines, const QStringList& modifiers = {}) const;

    // The whole screen as it looks now, saved to pngPath and loaded.
    QImage screenshot(const QString& pngPath) const;

private:
    bool makeRuntimeFolder();
    bool startServer();
    bool startBus();
    bool startAndWait(const QString& program, const QStringList& args, const QString& what,
                      const std::function<bool()>& isReady);
    // The first visible window the search finds (and accept takes, when given).
    QString fFirstWindow(const QStringList& searchArgs, int timeoutMs,
                         const std::function<bool(const QString&)>& accept = {}) const;
    // The window's ancestor that is a child of the root (its frame, or the
    // window itself when nothing framed it); empty when it is gone.
    QString fTopLevel(const QString& windowId) const;
    QString fWindowUnderPointer(QPoint at) const;
    bool fIsOrFrames(const QString& under, const QString& windowId) const;
    void logTo(QProcess& process, const QString& name);
    void stop(QProcess& process);

    QString m_display;
    QString m_error;
    QString m_busAddress;
    QProcessEnvironment m_extraEnv;
    QTemporaryDir m_configDir;
    std::vector<std::unique_ptr<QProcess>> m_session;  // server, bus, window manager, compositor
    std::vector<std::unique_ptr<QProcess>> m_programs; // started by the test
};

// The lines of a text file once it has at least count of them (at most
// timeoutMs); what is there at the deadline otherwise.
QStringList waitForLines(const QString& path, int count, int timeoutMs = SCREEN_DEADLINE_MS);

// The window's level and taskbar states (above, below, skip taskbar, skip
// pager), sorted, once they have been exactly expected (sorted) for holdMs in
// a row, or when timeoutMs ran out: the window manager applies a request when
// it gets to it, and an empty set is also what it shows before it has.
QStringList waitForLevelStates(const XSession& session, const QString& windowId,
                               const QStringList& expected, int holdMs = 0,
                               int timeoutMs = SCREEN_DEADLINE_MS);

// Polls check every 50 ms until it holds or timeoutMs ran out; its last result.
bool waitUntil(const std::function<bool()>& check, int timeoutMs = SCREEN_DEADLINE_MS);
// Polls check every 50 ms for forMs; true when it held every time.
bool holdsFor(const std::function<bool()>& check, int forMs);
// Polls check every 50 ms until it has held forMs in a row; false when that
// did not happen within timeoutMs.
bool holdsForWithin(const std::function<bool()>& check, int forMs, int timeoutMs);

} // namespace e2e
