// Prints the program folder as the program sees it, so a test can start it
// through a link and compare.
// Usage: planet_program_folder
#include "util/fileHelpers.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream(stdout) << fProgramFolder() << '\n';
    return 0;
}
