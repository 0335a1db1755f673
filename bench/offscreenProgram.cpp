/*
 * Sets up a program run offscreen for a benchmark: the environment before the QApplication, then a
 * message box service that prints each text to stderr, answers Ok and counts the box. That count
 * decides the exit status end() gives.
 */
#include "offscreenProgram.h"

#include "platform/services.h"

#include <cstdio>
#include <cstdlib>

namespace bench {
namespace {

int boxes = 0;

class PrintedMessageBox : public platform::IMessageBox {
public:
    platform::MsgAnswer show(const QString& text, platform::MsgButtons, platform::MsgIcon,
                             const QString&) override {
        std::fprintf(stderr, "message box: %s\n", qPrintable(text));
        ++boxes;
        return platform::MsgAnswer::Ok;
    }
};

} // namespace

OffscreenProgram::Environment::Environment() {
    // Set only when unset, so another platform can still be asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Settings go to the temporary folder, so no real configuration is read or written.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
}

OffscreenProgram::OffscreenProgram(int& argc, char** argv) : m_app(argc, argv) {
    QApplication::setApplicationName(QStringLiteral("planet"));
    QApplication::setQuitOnLastWindowClosed(false);
    platform::Services services;
    services.messageBox = std::make_unique<PrintedMessageBox>();
    platform::installServices(std::move(services));
}

int OffscreenProgram::errorBoxes() {
    return boxes;
}

void OffscreenProgram::end() {
    // _Exit runs no atexit handlers or static destructors, so buffered output is flushed first.
    std::fflush(nullptr);
    std::_Exit(boxes == 0 ? 0 : 1);
}

} // namespace bench
