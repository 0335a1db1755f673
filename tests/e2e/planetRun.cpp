/*
 * Runs one planet in an X session against a settings file in a temporary folder: the constructor
 * writes the file, points XDG_CONFIG_HOME at that folder so the program reads its
 * planet/settings.ini, starts the program and waits for its window, and prints a diagnosis when
 * none came. storedValue and windowPosition read back what the program wrote and where its window
 * is, end kills it, and fChangedArea finds what a screenshot shows over a uniform background.
 */
#include "planetRun.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <iostream>

namespace e2e {

PlanetRun::PlanetRun(XSession& session, const QStringList& settingsLines, const QStringList& args,
                     const QProcessEnvironment& extraEnv, const QString& errorFile)
    : m_session(session) {
    QDir(m_config.path()).mkpath(QStringLiteral("planet"));
    QFile file(settingsPath());
    // When the file cannot be opened, the program is still started, with none of the test's
    // settings.
    if (file.open(QIODevice::WriteOnly)) {
        file.write("[Software\\planet]\n");
        for (const QString& line : settingsLines) {
            file.write(line.toUtf8() + '\n');
        }
    }
    file.close();
    // As the program leaves them once it has started: its folder and file are
    // the user's alone, so nothing is said of tightening them.
    QFile::setPermissions(m_config.filePath(QStringLiteral("planet")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(settingsPath(), QFile::ReadOwner | QFile::WriteOwner);
    QProcessEnvironment env = extraEnv;
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
    m_process = session.start(QStringLiteral(PLANET_EXE), args, env, errorFile);
    // A process that did not start leaves m_window empty, so started() is false, and no diagnosis
    // is printed.
    if (m_process && m_process->waitForStarted(5000)) {
        m_window = session.waitForWindow(m_process->processId(), 15000);
        if (m_window.isEmpty()) {
            tellWhyNoWindow();
        }
    }
}

// A start that shows nothing says what became of the process, and when it
// still runs, where each of its threads waits: a run on a busy machine that
// fails once is otherwise a mystery.
void PlanetRun::tellWhyNoWindow() const {
    // waitForFinished(0) polls without waiting, so a process that has just ended is seen as ended
    // before its exit status is read.
    if (m_process->waitForFinished(0) || m_process->state() == QProcess::NotRunning) {
        std::cerr << "planet showed no window and ended: "
                  << (m_process->exitStatus() == QProcess::CrashExit ? "crashed" : "exit code ")
                  << (m_process->exitStatus() == QProcess::CrashExit
                          ? QString()
                          : QString::number(m_process->exitCode()))
                         .toStdString()
                  << std::endl;
        return;
    }
    const QString pid = QString::number(m_process->processId());
    std::cerr << "planet (pid " << pid.toStdString()
              << ") runs without a window after 15 s; windows it has, shown or not: "
              << m_session.windowsOf(m_process->processId(), false).join(u' ').toStdString()
              << "; its threads:" << std::endl;
    // gdb attaches to the still running process; up to a minute is allowed, and empty output is
    // reported as gdb not telling.
    const CommandResult stacks =
        runProgram(QStringLiteral("gdb"),
                   {QStringLiteral("-p"), pid, QStringLiteral("-batch"), QStringLiteral("-ex"),
                    // The main thread first and whole: a long log is cut in
                    // its middle, and the others mostly wait in Qt's pools.
                    QStringLiteral("thread apply 1 bt 40"), QStringLiteral("-ex"),
                    QStringLiteral("thread apply all bt 12")},
                   QProcessEnvironment::systemEnvironment(), 60000);
    std::cerr << (stacks.out.isEmpty() ? QStringLiteral("(gdb could not tell)\n") : stacks.out)
                     .toStdString()
              << std::endl;
}

QString PlanetRun::settingsPath() const {
    return m_config.filePath(QStringLiteral("planet/settings.ini"));
}

QString PlanetRun::storedValue(const QString& key) const {
    QFile file(settingsPath());
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // Blanks around the key are allowed, and the value is taken lazily up to an optional carriage
    // return, so "  gaugeSize = 50\r" gives " 50"; only the first matching line counts.
    const QRegularExpression line(
        QStringLiteral("^\\s*%1\\s*=(.*?)\\r?$").arg(QRegularExpression::escape(key)),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    const auto match = line.match(QString::fromUtf8(file.readAll()));
    return match.hasMatch() ? match.captured(1) : QString();
}

QPoint PlanetRun::windowPosition() const {
    const QString out =
        m_session
            .xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), m_window})
            .out;
    // A missing X= or Y= line leaves an empty capture whose toInt() is 0, so a failed xdotool call
    // gives (0, 0).
    const auto x = QRegularExpression(QStringLiteral("X=(-?\\d+)")).match(out);
    const auto y = QRegularExpression(QStringLiteral("Y=(-?\\d+)")).match(out);
    return {x.captured(1).toInt(), y.captured(1).toInt()};
}

bool PlanetRun::end() {
    // Nothing started, or already ended, counts as gone.
    if (!m_process || m_process->state() == QProcess::NotRunning) {
        return true;
    }
    // kill() gives the program no chance to save; waitForFinished tells whether it went within 5
    // s.
    m_process->kill();
    return m_process->waitForFinished(5000);
}

QRect fChangedArea(const QImage& shot, QPoint backgroundAt) {
    if (shot.isNull()) {
        return {};
    }
    // Every pixel is compared exactly with this one colour, so any other shade counts as changed.
    const QRgb background = shot.pixel(backgroundAt);
    int left = shot.width();
    int top = shot.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixel(x, y) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // right stays -1 when no pixel differs, giving a null rect; otherwise the corners are
    // inclusive, so differing pixels at (10, 20) and (30, 5) give left 10, top 5, right 30, bottom
    // 20, a 21 x 16 rect.
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace e2e
