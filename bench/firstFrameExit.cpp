// Linked with the program's own main() into planet_first_frame: the real
// program, which stamps its first frame for the runner and ends the moment that
// frame is on the screen, so its peak memory is that of start-up. With
// PLANET_BENCH_END_AFTER_WINDOW_LOADED=1 it ends once what follows the first
// frame (the preferences window loaded hidden) is done, for the memory of the
// program as it then stands.
#include "firstFrameStamp.h"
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
        bench::writeFirstFrameStamp();
        if (qgetenv(bench::END_AFTER_WINDOW_LOADED) == "1") {
            QTimer::singleShot(0, qApp, endNow);
        } else {
            endNow();
        }
    };
    return true;
}();
} // namespace
