// The shell service starts the opener and the elevation prompt found on PATH,
// in the working folder, with the request's one argument exactly as built.
// Recording stand-ins on PATH show what a real program would receive.
#include "fuzz/fileUrlReading.h"
#include "platform/linux/linuxShell.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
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

class LinuxShell : public ::testing::Test {
protected:
    void SetUp() override {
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
    ASSERT_TRUE(shell.runAs(command, work.path()));
    EXPECT_EQ(waitForLines(logPath()),
              (QStringList{QDir(work.path()).canonicalPath(), QStringLiteral("1"), command}));
}

TEST_F(LinuxShell, RunAsOfALeadingDashNamesAFileInTheWorkingFolder) {
    installRecorder("pkexec");
    ASSERT_TRUE(shell.runAs(QStringLiteral("--help"), work.path()));
    EXPECT_EQ(waitForLines(logPath()).value(2), QStringLiteral("./--help"));
}

TEST_F(LinuxShell, RequestsThatCannotStartReportFalse) {
    qputenv("PATH", QFile::encodeName(bin.path())); // neither program is on PATH
    EXPECT_FALSE(shell.open(QStringLiteral("/tmp"), work.path()));
    EXPECT_FALSE(shell.runAs(QStringLiteral("/usr/bin/true"), work.path()));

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
