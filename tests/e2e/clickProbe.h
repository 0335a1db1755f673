#pragma once
// One running planet_click_probe in an X session: its window, its press log,
// and its command channel (standard input, answered on standard output).
#include "xSession.h"

#include <QProcess>
#include <QStringList>

namespace e2e {

class ClickProbe {
public:
    // Starts the probe with args (geometry, level, ...) and logPath as its press
    // log, and waits (bounded) for its window.
    ClickProbe(XSession& session, const QString& logPath, const QStringList& args);

    // The probe's window id, empty when it never appeared.
    const QString& window() const { return m_window; }
    qint64 processId() const { return m_process->processId(); }
    QStringList presses(int atLeast, int timeoutMs = SCREEN_DEADLINE_MS) const;
    // The first output line that starts with prefix, waiting at most timeoutMs.
    QString outputLine(const QString& prefix, int timeoutMs = SCREEN_DEADLINE_MS);
    // Sends one command and waits until the probe has carried it out.
    bool command(const QString& text, int timeoutMs = SCREEN_DEADLINE_MS);

private:
    QProcess* m_process;
    QString m_log;
    QString m_window;
    QStringList m_output;
};

} // namespace e2e
