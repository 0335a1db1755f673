#pragma once
// A system user made for one test, with a home folder of its own (a temporary
// folder it owns, which others may enter). The destructor ends every process
// of that user by its pid and removes the user. Making a user needs root: run
// as anyone else, the user is unavailable and the test skips.
#include "xSession.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <sys/types.h>

namespace e2e {

class ThrowAwayUser {
public:
    // The name starts with prefix, followed by this process's pid and a count.
    explicit ThrowAwayUser(const QString& prefix);
    ~ThrowAwayUser();
    ThrowAwayUser(const ThrowAwayUser&) = delete;
    ThrowAwayUser& operator=(const ThrowAwayUser&) = delete;

    // False, with the reason in error(), when no user could be made.
    bool isReady() const { return !m_name.isEmpty(); }
    // Not ready because the tests do not run as root.
    bool unavailable() const { return m_unavailable; }
    const QString& error() const { return m_error; }
    const QString& name() const { return m_name; }
    uid_t uid() const { return m_uid; }
    gid_t gid() const { return m_gid; }
    QString home() const { return m_home.path(); }
    QString homeFile(const QString& name) const { return m_home.filePath(name); }
    // Keeps the home folder, with the logs in it, after the test.
    void keepHome() { m_home.setAutoRemove(false); }

    // HOME, USER and a plain PATH: the user's environment, nothing of the test's.
    QProcessEnvironment environment() const;
    // The arguments for runuser that run command as the user with a clean
    // environment: the user's own and then the lines of extra ("NAME=value").
    QStringList runuserArguments(const QStringList& command, const QStringList& extra = {}) const;
    // Runs command so, to its end or the timeout.
    CommandResult run(const QStringList& command, const QStringList& extra = {},
                      int timeoutMs = 10000) const;
    // Every process of the user, by its pid: asked to end, then killed.
    void endProcesses();

private:
    QString m_error;
    bool m_unavailable = false;
    QString m_name;
    uid_t m_uid = 0;
    gid_t m_gid = 0;
    QTemporaryDir m_home;
};

} // namespace e2e
