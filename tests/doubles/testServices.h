#pragma once
// Recording doubles of every platform service, and the test environment that
// installs them before each test program runs.
#include "doubles/qtPrinters.h"
#include "platform/services.h"

#include <QList>
#include <QRect>
#include <QStringList>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace testdoubles {

struct MessageBoxCall {
    QString text;
    platform::MsgButtons buttons;
    platform::MsgIcon icon;
    QString title;
};

class RecordingMessageBox : public platform::IMessageBox {
public:
    platform::MsgAnswer show(const QString& text, platform::MsgButtons buttons,
                             platform::MsgIcon icon, const QString& title) override;
    // Answers given to the next boxes, in order; an empty script answers OK or No.
    std::deque<platform::MsgAnswer> script;
    QList<MessageBoxCall> calls;
};

struct ShellCall {
    QString verb; // "open" or "runas"
    QString target;
    QString workingFolder;
};

class RecordingShell : public platform::IShell {
public:
    bool open(const QString& target, const QString& workingFolder) override;
    // Recorded as a "runas" call; fails at once with runAsFailure when one is set.
    void runAs(const QString& program, const QString& workingFolder,
               std::function<void(platform::RunAsFailure)> failed) override;
    // Recorded as an "open" call; refused at once when result is false or the
    // file name ends with one of the refused suffixes.
    void openWatched(const QString& target, const QString& workingFolder,
                     std::function<void()> refused) override;
    void askViewerFor(const QString& mimeType, std::function<void(bool)> answer) override {
        answer(viewers.contains(mimeType));
    }
    bool result = true;
    std::optional<platform::RunAsFailure> runAsFailure;
    QList<ShellCall> calls;
    QStringList refusedSuffixes;
    QStringList viewers; // MIME types the desktop has a program for
};

class FakeScreenMetrics : public platform::IScreenMetrics {
public:
    QSize sizePx() const override { return size; }
    int logicalDpiX() const override { return dpiX; }
    int logicalDpiY() const override { return dpiY; }
    // The one screen of size unless monitors are listed.
    QList<QRect> monitorsPx() const override {
        return monitors.isEmpty() ? QList<QRect>{QRect(QPoint(0, 0), size)} : monitors;
    }
    // The whole screen unless an area is set.
    QRect availableAreaPx() const override {
        return available.isEmpty() ? QRect(QPoint(0, 0), size) : available;
    }
    QSize size{1920, 1080};
    QList<QRect> monitors;
    QRect available;
    int dpiX = 96;
    int dpiY = 96;
};

class RecordingDesktopWindows : public platform::IDesktopWindows {
public:
    void setWindowLevel(QWidget* window, int level) override;
    void setShowInTaskbar(QWidget* window, bool show) override;
    void setInputShape(QWidget* window, const QRegion& shape) override;
    void setDialogType(QWidget* window) override { dialogs << window; }
    // The scripted position, or where Qt has the window when none is scripted.
    std::optional<QPoint> realPosition(QWidget* window) override;
    bool startSystemMove(QWidget*) override {
        ++systemMoves;
        return systemMoveTaken;
    }
    bool supportsWindowLevels() override { return levelsSupported; }
    QList<int> levels;
    QList<QWidget*> dialogs;
    std::optional<QPoint> scriptedPosition;
    int systemMoves = 0;
    bool systemMoveTaken = true;
    bool levelsSupported = true;
    QList<bool> taskbar;
    QWidget* lastShapedWindow = nullptr;
    QRegion lastShape;
    int shapeCalls = 0;
};

class RecordingSound : public platform::ISound {
public:
    void playAsync(const QString& wavPath) override { played << wavPath; }
    QStringList played;
};

class RecordingStartAtLogin : public platform::IStartAtLogin {
public:
    QString setEntry(const QString& name, const QString& command) override {
        entries << (name + QLatin1Char('=') + command);
        return refusal;
    }
    QString setEntryDisabled(const QString& name, const QString& command) override {
        entries << (name + QLatin1Char('=') + command + QStringLiteral(" (disabled)"));
        return refusal;
    }
    QStringList entries;
    QString refusal; // what each call answers: "" is done
};

// A file chooser answering from a script: each call takes the next answer
// (an empty string is a cancel); with no script left it cancels.
class ScriptedFileDialog : public platform::IFileDialog {
public:
    QString openFileName(const platform::FileDialogRequest& request) override {
        requests << request;
        if (answers.empty()) {
            return {};
        }
        QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<QString> answers;
    QList<platform::FileDialogRequest> requests;
};

// A font chooser answering from a script: each call takes the next answer
// (nullopt is a cancel); with no script left it cancels.
class ScriptedFontDialog : public platform::IFontDialog {
public:
    std::optional<platform::FontSelection>
    chooseFont(const platform::FontSelection& initial) override {
        requests << initial;
        if (answers.empty()) {
            return std::nullopt;
        }
        std::optional<platform::FontSelection> answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<std::optional<platform::FontSelection>> answers;
    QList<platform::FontSelection> requests;
};

// Puts a new Double in place of one service (a member of platform::Services,
// or of platform::services() for the running program) and returns it, so the
// test can script its answers and read what it recorded. The services own it;
// the next installFreshDoubles() replaces it.
template <class Double, class Service> Double* installDouble(std::unique_ptr<Service>& place) {
    auto made = std::make_unique<Double>();
    Double* installed = made.get();
    place = std::move(made);
    return installed;
}

// Fresh doubles for one test, each in place of its real service.
struct Doubles {
    RecordingMessageBox* messageBox;
    RecordingShell* shell;
    FakeScreenMetrics* screenMetrics;
    RecordingDesktopWindows* desktopWindows;
    RecordingSound* sound;
    RecordingStartAtLogin* startAtLogin;
    ScriptedFileDialog* fileDialog;
    ScriptedFontDialog* fontDialog;
};
Doubles installFreshDoubles();

// The base of a fixture whose tests read the doubles: fresh ones before each.
class DoublesTest : public ::testing::Test {
protected:
    void SetUp() override { doubles = installFreshDoubles(); }
    Doubles doubles{};
};

class Environment : public ::testing::Environment {
public:
    void SetUp() override;
};

} // namespace testdoubles
