#pragma once
// The accessibility bus a screen reader uses, for one test: a private session
// bus (dbus-run-session) whose child is the AT-SPI bus launcher. Programs that
// get environment() join it; view() reads the preferences window through it as
// a screen reader does. Every wait is bounded; the destructor ends, by pid,
// every process the bus started.
#include "xSession.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace e2e {

class AtspiBus {
public:
    explicit AtspiBus(XSession& session);
    ~AtspiBus();
    AtspiBus(const AtspiBus&) = delete;
    AtspiBus& operator=(const AtspiBus&) = delete;

    bool isReady() const { return m_error.isEmpty(); }
    const QString& error() const { return m_error; }
    // The session bus and the switch that keeps Qt's bridge on.
    QProcessEnvironment environment() const;
    // The lines atspiView.py prints in mode ("tree" or "selected"); empty when
    // it failed (its error output then in lastError()).
    QStringList view(const QString& mode, int timeoutMs = 30000);
    const QString& lastError() const { return m_lastError; }

private:
    bool waitForLauncher(int timeoutMs);

    XSession& m_session;
    QProcess m_bus;
    QString m_address;
    QString m_error;
    QString m_lastError;
};

// The pids of every process below pid, deepest first.
QList<qint64> fDescendants(qint64 pid);
// Ends each pid (TERM, then KILL after a bounded wait).
void endProcesses(const QList<qint64>& pids);

} // namespace e2e
