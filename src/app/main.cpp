// The planet executable: a QApplication, then the program's own entry point.
#include "core/modMain.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("planet"));
    QApplication::setQuitOnLastWindowClosed(false);
    return Main();
}
