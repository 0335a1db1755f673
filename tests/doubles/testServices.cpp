#include "doubles/testServices.h"

#include <QWidget>

namespace testdoubles {

platform::MsgAnswer RecordingMessageBox::show(const QString& text, platform::MsgButtons buttons,
                                              platform::MsgIcon icon, const QString& title) {
    calls.append({text, buttons, icon, title});
    if (!script.empty()) {
        const platform::MsgAnswer answer = script.front();
        script.pop_front();
        return answer;
    }
    return buttons == platform::MsgButtons::YesNo ? platform::MsgAnswer::No
                                                  : platform::MsgAnswer::Ok;
}

bool RecordingShell::open(const QString& target, const QString& workingFolder) {
    calls.append({QStringLiteral("open"), target, workingFolder});
    return result;
}

void RecordingShell::openWatched(const QString& target, const QString& workingFolder,
                                 std::function<void()> refused) {
    calls.append({QStringLiteral("open"), target, workingFolder});
    for (const QString& suffix : refusedSuffixes) {
        if (target.endsWith(suffix)) {
            refused();
            return;
        }
    }
}

bool RecordingShell::runAs(const QString& program, const QString& workingFolder) {
    calls.append({QStringLiteral("runas"), program, workingFolder});
    return result;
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

std::optional<QPoint> RecordingDesktopWindows::realPosition(QWidget* window) {
    if (scriptedPosition) {
        return scriptedPosition;
    }
    return window ? std::optional<QPoint>(window->pos()) : std::nullopt;
}

Doubles installFreshDoubles() {
    platform::Services s;
    Doubles d{};
    auto mb = std::make_unique<RecordingMessageBox>();
    d.messageBox = mb.get();
    s.messageBox = std::move(mb);
    auto sh = std::make_unique<RecordingShell>();
    d.shell = sh.get();
    s.shell = std::move(sh);
    auto sm = std::make_unique<FakeScreenMetrics>();
    d.screenMetrics = sm.get();
    s.screenMetrics = std::move(sm);
    auto dw = std::make_unique<RecordingDesktopWindows>();
    d.desktopWindows = dw.get();
    s.desktopWindows = std::move(dw);
    auto so = std::make_unique<RecordingSound>();
    d.sound = so.get();
    s.sound = std::move(so);
    auto sl = std::make_unique<RecordingStartAtLogin>();
    d.startAtLogin = sl.get();
    s.startAtLogin = std::move(sl);
    auto fd = std::make_unique<ScriptedFileDialog>();
    d.fileDialog = fd.get();
    s.fileDialog = std::move(fd);
    auto fo = std::make_unique<ScriptedFontDialog>();
    d.fontDialog = fo.get();
    s.fontDialog = std::move(fo);
    platform::installServices(std::move(s));
    return d;
}

void Environment::SetUp() {
    installFreshDoubles();
}

} // namespace testdoubles
