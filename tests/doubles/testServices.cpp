/*
 * Defines the recording and scripted services that tests put in place of the platform's. The
 * message box and shell log every call and answer from scripted fields. The desktop-window double
 * stores what it is asked to set. installFreshDoubles builds a new set of doubles, installs it,
 * and returns what installDouble gave for each, so tests can inspect it.
 */
#include "doubles/testServices.h"

#include <QWidget>

namespace testdoubles {

platform::MsgAnswer RecordingMessageBox::show(const QString& text, platform::MsgButtons buttons,
                                              platform::MsgIcon icon, const QString& title) {
    // Each call is logged before it is answered, including calls that consume a scripted answer.
    calls.append({text, buttons, icon, title});
    // Scripted answers are used one per call, in order.
    if (!script.empty()) {
        const platform::MsgAnswer answer = script.front();
        script.pop_front();
        return answer;
    }
    // Once the script is empty, Yes/No boxes answer No and all others answer Ok.
    return buttons == platform::MsgButtons::YesNo ? platform::MsgAnswer::No
                                                  : platform::MsgAnswer::Ok;
}

bool RecordingShell::open(const QString& target, const QString& workingFolder) {
    calls.append({QStringLiteral("open"), target, workingFolder});
    return result;
}

void RecordingShell::openWatched(const QString& target, const QString& workingFolder,
                                 std::function<void()> refused) {
    // Logged as "open", the same as open, so tests see no difference between the two calls.
    calls.append({QStringLiteral("open"), target, workingFolder});
    // The refusal callback runs at once, inside this call. A false result refuses every target,
    // whatever its suffix.
    if (!result) {
        refused();
        return;
    }
    // Refuses only targets that end with a listed suffix. A ".chm" suffix, for example, refuses
    // the compiled help but not the HTML page.
    for (const QString& suffix : refusedSuffixes) {
        if (target.endsWith(suffix)) {
            refused();
            return;
        }
    }
}

void RecordingShell::runAs(const QString& program, const QString& workingFolder,
                           std::function<void(platform::RunAsFailure)> failed) {
    calls.append({QStringLiteral("runas"), program, workingFolder});
    // The failure callback runs only when a failure is scripted, and at once; otherwise the run
    // counts as successful.
    if (runAsFailure) {
        failed(*runAsFailure);
    }
}

void RecordingDesktopWindows::setWindowLevel(QWidget*, int level) {
    levels << level;
}
void RecordingDesktopWindows::setShowInTaskbar(QWidget*, bool show) {
    taskbar << show;
}
void RecordingDesktopWindows::setInputShape(QWidget* window, const QRegion& shape) {
    lastShapedWindow = window;
    lastShape = shape;
    ++shapeCalls;
}

// A scripted position overrides the window's own. A null window with no script gives nullopt.
std::optional<QPoint> RecordingDesktopWindows::realPosition(QWidget* window) {
    if (scriptedPosition) {
        return scriptedPosition;
    }
    return window ? std::optional<QPoint>(window->pos()) : std::nullopt;
}

Doubles installFreshDoubles() {
    platform::Services s;
    const Doubles d{
        .messageBox = installDouble<RecordingMessageBox>(s.messageBox),
        .shell = installDouble<RecordingShell>(s.shell),
        .screenMetrics = installDouble<FakeScreenMetrics>(s.screenMetrics),
        .desktopWindows = installDouble<RecordingDesktopWindows>(s.desktopWindows),
        .sound = installDouble<RecordingSound>(s.sound),
        .startAtLogin = installDouble<RecordingStartAtLogin>(s.startAtLogin),
        .fileDialog = installDouble<ScriptedFileDialog>(s.fileDialog),
        .fontDialog = installDouble<ScriptedFontDialog>(s.fontDialog),
    };
    // Installed only after every double is built, so the pointers in d refer to the services now
    // in use.
    platform::installServices(std::move(s));
    return d;
}

void Environment::SetUp() {
    // Gives the test environment a new set of doubles at its set-up; the returned pointers are not
    // kept here.
    installFreshDoubles();
}

} // namespace testdoubles
