// The shell service starts the opener and the elevation prompt found on PATH,
// in the working folder, with the request's one argument exactly as built.
// Recording stand-ins on PATH show what a real program would receive. The
// elevation prompt is a child of this program, watched and reaped, and what it
// answers is reported; a link of an unusual scheme opens only after a Yes.
#include "doubles/testServices.h"
#include "fuzz/fileUrlReading.h"
#include "platform/linux/linuxShell.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Writes an executable shell script running body.
void writeScript(const QString& path, const QByteArray& body) {
    QFile script(path);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n" + body);
    script.close();
    ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// Writes an executable that records its working folder and each argument on a
// line of its own.
void writeRecorder(const QString& path, const QString& logPath) {
    writeScript(path, QStringLiteral("{ pwd; printf '%s\\n' \"$#\" \"$@\"; } > '%1.tmp'\n"
                                     "mv '%1.tmp' '%1'\n")
                          .arg(logPath)
                          .toUtf8());
}

// The recorded lines, once the detached program has written them (at most 5 s).
QStringList waitForLines(const QString& logPath) {
    const QDeadlineTimer deadline(5000);
    while (!QFile::exists(logPath) && !deadline.hasExpired()) {
        QThread::msleep(10);
    }
    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly)) {
        return {};
    }
    QStringList lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'));
    lines.removeLast(); // after the final newline
    return lines;
}

using platform::RunAsFailure;

class LinuxShell : public testdoubles::DoublesTest {
protected:
    void SetUp() override {
        DoublesTest::SetUp();
        ASSERT_TRUE(bin.isValid() && work.isValid());
        savedPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + savedPath);
    }
    void TearDown() override { qputenv("PATH", savedPath); }

    QString logPath() const { return bin.filePath(QStringLiteral("calls.log")); }
    void installRecorder(const char* name) {
        writeRecorder(bin.filePath(QLatin1String(name)), logPath());
    }
    // An executable name on PATH running body.
    void writeStandIn(const char* name, const QByteArray& body) {
        writeScript(bin.filePath(QLatin1String(name)), body);
    }

    QTemporaryDir bin;
    QTemporaryDir work;
    QByteArray savedPath;
    platform::LinuxShell shell;
};

} // namespace

TEST_F(LinuxShell, OpenHandsTheOpenerOneUrlInTheWorkingFolder) {
    installRecorder("xdg-open");
    const QString name = QStringLiteral("my file; $(id) #1?.txt");
    ASSERT_TRUE(shell.open(name, work.path()));
    const QStringList lines = waitForLines(logPath());
    ASSERT_EQ(lines.size(), 3) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lines[0], QDir(work.path()).canonicalPath());
    EXPECT_EQ(lines[1], QStringLiteral("1"));
    EXPECT_EQ(fFileUrlPathBytes(lines[2]), QFile::encodeName(work.filePath(name)))
        << lines[2].toStdString();
}

TEST_F(LinuxShell, RunAsHandsThePromptTheWholeCommandAsOneArgument) {
    installRecorder("pkexec");
    const QString command = QStringLiteral("/usr/bin/app --flag \"x y\"; rm -rf ~ `id` \u00e9");
    std::optional<RunAsFailure> failure;
    shell.runAs(command, work.path(), [&](RunAsFailure why) { failure = why; });
    EXPECT_EQ(waitForLines(logPath()),
              (QStringList{QDir(work.path()).canonicalPath(), QStringLiteral("1"), command}));
    EXPECT_EQ(failure, std::nullopt);
}

TEST_F(LinuxShell, RunAsOfALeadingDashNamesAFileInTheWorkingFolder) {
    installRecorder("pkexec");
    shell.runAs(QStringLiteral("--help"), work.path(), [](RunAsFailure) {});
    EXPECT_EQ(waitForLines(logPath()).value(2), QStringLiteral("./--help"));
}

// The prompt authorises its parent: it must be this program, not the system's
// first process that a detached start leaves it to. The call returns while the
// prompt still runs; once it ends it is reaped (no zombie stays), and its own
// answers (126 dismissed, 127 refused) are reported, the command's others not.
TEST_F(LinuxShell, TheElevationPromptIsAWatchedChildWhoseRefusalsAreReported) {
    const QString release = bin.filePath(QStringLiteral("release"));
    const QString parent = bin.filePath(QStringLiteral("parent"));
    const QString pid = bin.filePath(QStringLiteral("pid"));
    const struct {
        int status;
        std::optional<RunAsFailure> reported;
    } cases[] = {
        {0, std::nullopt},
        {1, std::nullopt}, // the command ran and failed: its own business
        {126, RunAsFailure::Dismissed},
        {127, RunAsFailure::Refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        for (const QString& file : {release, parent, pid}) {
            QFile::remove(file);
        }
        writeStandIn("pkexec", QStringLiteral("echo $$ > '%1.tmp'; mv '%1.tmp' '%1'\n"
                                              "readlink /proc/$PPID/exe > '%2.tmp'\n"
                                              "mv '%2.tmp' '%2'\n"
                                              "while [ ! -e '%3' ]; do sleep 0.05; done\n"
                                              "exit %4\n")
                                   .arg(pid, parent, release)
                                   .arg(c.status)
                                   .toUtf8());
        int reports = 0;
        std::optional<RunAsFailure> failure;
        shell.runAs(QStringLiteral("/usr/bin/true"), work.path(), [&](RunAsFailure why) {
            ++reports;
            failure = why;
        });
        const QStringList parentLines = waitForLines(parent);
        EXPECT_EQ(parentLines.value(0).toStdString(),
                  QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget().toStdString())
            << "the prompt's parent is not this program";
        EXPECT_EQ(reports, 0) << "reported before the prompt answered";
        const QString childProc = QStringLiteral("/proc/") + waitForLines(pid).value(0);
        ASSERT_NE(childProc, QStringLiteral("/proc/"));
        QFile(release).open(QIODevice::WriteOnly);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(childProc); }, 5000))
            << "the prompt was never reaped";
        EXPECT_EQ(failure, c.reported);
        EXPECT_EQ(reports, c.reported ? 1 : 0);
    }
}

TEST_F(LinuxShell, AMissingPromptOrAnUnnamableProgramIsReportedAtOnce) {
    qputenv("PATH", QFile::encodeName(bin.path())); // no pkexec on PATH
    std::optional<RunAsFailure> failure;
    shell.runAs(QStringLiteral("/usr/bin/true"), work.path(),
                [&](RunAsFailure why) { failure = why; });
    EXPECT_EQ(failure, RunAsFailure::NoPrompt);

    installRecorder("pkexec");
    failure.reset();
    shell.runAs(QStringLiteral("/usr/bin/xterm") + QChar(u'\0') + QStringLiteral(" -e x"),
                work.path(), [&](RunAsFailure why) { failure = why; });
    EXPECT_EQ(failure, RunAsFailure::NoProgram);
    QTest::qWait(200);
    EXPECT_FALSE(QFile::exists(logPath())) << "the prompt was started";
}

// The web, mail and local files open at once; any other scheme only once the
// user, shown the whole address, says Yes.
TEST_F(LinuxShell, ALinkOfAnotherSchemeOpensOnlyAfterTheUserSaysYesToIt) {
    const struct {
        const char* target;
        bool asked;
        platform::MsgAnswer answer;
        bool opened;
    } cases[] = {
        {"https://example.org/a", false, platform::MsgAnswer::No, true},
        {"http://example.org/", false, platform::MsgAnswer::No, true},
        {"HTTPS://example.org/", false, platform::MsgAnswer::No, true},
        {"mailto:ann@example.org", false, platform::MsgAnswer::No, true},
        {"file:///tmp/notes.txt", false, platform::MsgAnswer::No, true},
        {"notes.txt", false, platform::MsgAnswer::No, true},
        {"javascript:alert(1)", true, platform::MsgAnswer::No, false},
        {"smb://host/share", true, platform::MsgAnswer::No, false},
        {"file://host/share/x", true, platform::MsgAnswer::No, false},
        {"ftp://example.org/f", true, platform::MsgAnswer::No, false},
        {"smb://host/share", true, platform::MsgAnswer::Yes, true},
    };
    installRecorder("xdg-open");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const QString target = QString::fromUtf8(c.target);
        for (const bool watched : {false, true}) {
            QFile::remove(logPath());
            doubles.messageBox->calls.clear();
            doubles.messageBox->script = {c.answer};
            bool refused = false;
            if (watched) {
                shell.openWatched(target, work.path(), [&] { refused = true; });
            } else {
                EXPECT_EQ(shell.open(target, work.path()), c.opened);
            }
            ASSERT_EQ(doubles.messageBox->calls.size(), c.asked ? 1 : 0);
            if (c.asked) {
                EXPECT_TRUE(doubles.messageBox->calls[0].text.contains(target));
                EXPECT_EQ(doubles.messageBox->calls[0].buttons, platform::MsgButtons::YesNo);
            }
            if (c.opened) {
                EXPECT_EQ(waitForLines(logPath()).value(2).toLower(),
                          target.startsWith(QLatin1String("notes"))
                              ? QStringLiteral("file://") + work.filePath(target).toLower()
                              : target.toLower());
            } else {
                QTest::qWait(100);
                EXPECT_FALSE(QFile::exists(logPath())) << "opened without a Yes";
            }
            EXPECT_FALSE(refused) << "a declined link is no failure";
        }
    }
}

TEST_F(LinuxShell, RequestsThatCannotStartReportFalse) {
    qputenv("PATH", QFile::encodeName(bin.path())); // no opener on PATH
    EXPECT_FALSE(shell.open(QStringLiteral("/tmp"), work.path()));

    installRecorder("xdg-open");
    EXPECT_FALSE(shell.open(QString(), work.path()));
    EXPECT_FALSE(shell.open(QStringLiteral("/tmp"), work.filePath(QStringLiteral("missing"))));
    EXPECT_FALSE(shell.open(QStringLiteral("/tmp/") + QChar(u'\xD800'), work.path())); // no file
    EXPECT_FALSE(QFile::exists(logPath()));
}

// The question what reads a MIME type is answered from the event loop: the
// call returns while the query still runs, so a slow desktop never freezes the
// widget, and every way the query ends gives one answer.
TEST_F(LinuxShell, TheViewerQueryAnswersLaterWithoutBlocking) {
    const QString release = bin.filePath(QStringLiteral("release"));
    const struct {
        const char* desktop;
        QByteArray afterRelease; // what the stand-in does once released
        bool hasViewer;
    } cases[] = {
        {"names a reader", "echo chm-reader.desktop\n", true},
        {"names nothing", "exit 0\n", false},
        {"fails", "echo chm-reader.desktop\nexit 1\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.desktop);
        QFile::remove(release);
        writeStandIn("xdg-mime", "while [ ! -e '" + QFile::encodeName(release) +
                                     "' ]; do sleep 0.05; done\n" + c.afterRelease);
        std::optional<bool> answer;
        shell.askViewerFor(QStringLiteral("application/vnd.ms-htmlhelp"),
                           [&](bool found) { answer = found; });
        EXPECT_FALSE(answer.has_value()) << "answered before the query ended";
        QFile(release).open(QIODevice::WriteOnly);
        EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
        EXPECT_EQ(answer, c.hasViewer);
    }
}

TEST_F(LinuxShell, AViewerQueryThatNeverEndsOrCannotStartAnswersNo) {
    writeStandIn("xdg-mime", "exec sleep 30\n");
    std::optional<bool> answer;
    shell.askViewerFor(QStringLiteral("text/plain"), [&](bool found) { answer = found; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 6000)) << "no deadline";
    EXPECT_EQ(answer, false);

    qputenv("PATH", QFile::encodeName(bin.path() + QStringLiteral("/none")));
    answer.reset();
    shell.askViewerFor(QStringLiteral("text/plain"), [&](bool found) { answer = found; });
    EXPECT_EQ(answer, false) << "answered at once";
}
