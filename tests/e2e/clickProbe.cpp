/*
 * Drives one click probe process in an X session. The constructor starts it with its press log and
 * waits for its window only while the process is running. outputLine() buffers the probe's
 * standard output across calls and hands out matching lines one at a time. command() writes a line
 * to standard input and waits for the probe's "done" echo.
 */
#include "clickProbe.h"

#include <QDeadlineTimer>

namespace e2e {

ClickProbe::ClickProbe(XSession& session, const QString& logPath, const QStringList& args)
    : m_process(session.start(QStringLiteral(PLANET_PROBE_EXE),
                              QStringList{QStringLiteral("--log"), logPath} + args)),
      m_log(logPath) {
    // A probe that failed to start leaves window() empty, with no wait.
    if (m_process->state() == QProcess::Running) {
        m_window = session.waitForWindow(m_process->processId());
    }
}

QStringList ClickProbe::presses(int atLeast, int timeoutMs) const {
    return waitForLines(m_log, atLeast, timeoutMs);
}

QString ClickProbe::outputLine(const QString& prefix, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    // Lines already checked are not checked again when new output arrives.
    qsizetype seen = 0;
    while (true) {
        for (; seen < m_output.size(); ++seen) {
            if (m_output[seen].startsWith(prefix)) {
                const QString line = m_output[seen];
                // The line taken is removed from the buffer; lines that did not match stay there
                // for later prefixes.
                m_output.removeAt(seen);
                return line;
            }
        }
        if (deadline.hasExpired() || m_process->state() != QProcess::Running) {
            return {};
        }
        // Waits at most 50 ms per round, then reads every complete line, so the deadline and
        // process exit are rechecked often.
        if (m_process->canReadLine() || m_process->waitForReadyRead(50)) {
            while (m_process->canReadLine()) {
                m_output << QString::fromUtf8(m_process->readLine()).trimmed();
            }
        }
    }
}

bool ClickProbe::command(const QString& text, int timeoutMs) {
    m_process->write((text + QLatin1Char('\n')).toUtf8());
    m_process->waitForBytesWritten(timeoutMs);
    // Success means the probe printed "done " followed by the exact command text before the
    // timeout.
    return !outputLine(QStringLiteral("done ") + text, timeoutMs).isEmpty();
}

} // namespace e2e
