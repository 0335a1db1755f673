#pragma once
// One running planet executable in an X session, with a settings file of the
// test's own making and ways to read back what the program wrote and showed.
#include "xSession.h"

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

namespace e2e {

class PlanetRun {
public:
    // Writes settingsLines under the program's section, starts planet and
    // waits (bounded) for its window. Its standard error goes to errorFile
    // when one is given.
    PlanetRun(XSession& session, const QStringList& settingsLines, const QStringList& args = {},
              const QProcessEnvironment& extraEnv = {}, const QString& errorFile = {});

    bool started() const { return !m_window.isEmpty(); }
    const QString& window() const { return m_window; }
    QProcess* process() const { return m_process; }
    QString settingsPath() const;
    QString configDir() const { return m_config.path(); }

    // The value of key as the file holds it now, with the text after '=' as
    // written (blanks kept); a null string when the key is absent.
    QString storedValue(const QString& key) const;
    // The window's top-left corner on the screen.
    QPoint windowPosition() const;

    // Ends the program by its process, at once; true once it has gone. For a
    // test that starts several in one session and must not see the last one.
    bool end();

private:
    void tellWhyNoWindow() const;

    XSession& m_session;
    QTemporaryDir m_config;
    QProcess* m_process = nullptr;
    QString m_window;
};

// The bounding box of the screenshot's pixels that differ from the colour at
// the given background point.
QRect fChangedArea(const QImage& shot, QPoint backgroundAt);

} // namespace e2e
