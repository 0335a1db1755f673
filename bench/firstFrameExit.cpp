// Linked with the program's own main() into planet_first_frame: the real
// program, ended the moment its first frame is on the screen, so the whole run
// time of the process is its time to the first frame. With
// PLANET_BENCH_END_AFTER_WINDOW_LOADED=1 it ends once what follows the first
// frame (the preferences window loaded hidden) is done, for the memory of the
// program as it then stands.
#include "floorScene.h"
#include "util/programHooks.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {
void endNow() {
    std::fflush(nullptr);
    std::_Exit(0);
}

const bool installed = [] {
    programHooks().firstFrame = [] {
        if (qgetenv(bench::END_AFTER_WINDOW_LOADED) == "1") {
            QTimer::singleShot(0, qApp, endNow);
        } else {
            endNow();
        }
    };
    return true;
}();
} // namespace
