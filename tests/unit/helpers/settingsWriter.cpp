// Writes one key of a settings file again and again with the values 1 ... count,
// so tests can run several writers at once, or one as another user.
// Usage: planet_settings_writer <file> <key> <count>
// Exit status: 0 done, 1 bad arguments, 2 an error was reported.
#include "platform/services.h"
#include "settings/globals.h"
#include "settings/iniFile.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

// No screen here: an error report goes to stderr and is remembered.
struct StderrMessageBox : platform::IMessageBox {
    platform::MsgAnswer show(const QString& text, platform::MsgButtons, platform::MsgIcon,
                             const QString&) override {
        QTextStream(stderr) << text << '\n';
        reported = true;
        return platform::MsgAnswer::Ok;
    }
    bool reported = false;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    bool countOk = false;
    const int count = args.size() == 4 ? args[3].toInt(&countOk) : 0;
    if (!countOk || count < 1) {
        QTextStream(stderr) << "usage: planet_settings_writer <file> <key> <count>\n";
        return 1;
    }
    auto box = std::make_unique<StderrMessageBox>();
    const StderrMessageBox* errors = box.get();
    platform::Services services;
    services.messageBox = std::move(box);
    platform::installServices(std::move(services));

    for (int value = 1; value <= count; ++value) {
        sPutINISetting(PLANET_SECTION, args[2], QString::number(value), args[1]);
    }
    // Writes that met the other writer's lock wait here, as the program's end does.
    flushKeptIniWrites(INI_LOCK_WAIT_AT_END_MS);
    return errors->reported ? 2 : 0;
}
