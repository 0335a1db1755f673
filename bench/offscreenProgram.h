#pragma once
// The real program's start-up run inside a benchmark process: the offscreen
// platform unless another is asked for, a settings folder of its own, and
// error boxes printed and counted, since nobody is there to click them.
#include <QApplication>
#include <QTemporaryDir>

namespace bench {

class OffscreenProgram {
public:
    OffscreenProgram(int& argc, char** argv);

    // The error boxes the run has shown.
    static int errorBoxes();
    // Ends the process the way the widget ends, without tearing down windows
    // after the message loop has gone: status 1 when an error box was shown.
    [[noreturn]] static void end();

private:
    // Set up before the application, which reads both when it starts.
    struct Environment {
        Environment();
        QTemporaryDir config;
    };
    Environment m_environment;
    QApplication m_app;
};

} // namespace bench
