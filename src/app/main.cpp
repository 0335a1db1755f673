// The planet executable: a QApplication, then the program's own entry point.
#include "core/beforeStart.h"
#include "core/modMain.h"

#include <QApplication>

int main(int argc, char** argv) {
    std::vector<char*> arguments = fApplicationArguments(argc, argv);
    if (const std::optional<int> status = fEndBeforeStart(arguments)) {
        return *status;
    }
    int count = static_cast<int>(arguments.size()) - 1; // without the closing null
    QApplication app(count, arguments.data());
    QApplication::setApplicationName(QStringLiteral("planet"));
    QApplication::setQuitOnLastWindowClosed(false);
    return Main();
}
