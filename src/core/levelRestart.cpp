#include "core/levelRestart.h"

#include "core/Module1.h"
#include "platform/programRestart.h"
#include "platform/windowRoute.h"
#include "settings/globals.h"
#include "settings/iniFile.h"
#include "settings/windowLevel.h"
#include "util/errorReport.h"
#include "util/programHooks.h"

#include <QTextStream>
#include <QTimer>
#include <cstdio>

namespace {

constexpr const char* PROC = "restartForWindowLevel";
constexpr const char* WHERE = "Module modMain";

// A second Save or reload before the restart runs asks for the same restart.
bool restartQueued = false;

bool fLevelNeedsTheOtherRoute() {
    const platform::RouteChoice& chosen = platform::chosenRoute();
    return platform::fRouteFor(chosen.facts, fWindowLevel(gblWindowLevel)) != chosen.route;
}

// The process is replaced as a whole: whatever the forms store as they go and
// whatever writes met a busy lock must be on disk before it.
void restartNow() {
    guardStep(PROC, WHERE, [] { unloadAllForms(false); });
    guardStep(PROC, WHERE, [] { flushKeptIniWrites(INI_LOCK_WAIT_AT_END_MS); });
    std::fflush(nullptr);
    callHook(programRestart());
    // Only a failed exec comes back; the forms are gone, so the program ends
    // and the stored level takes effect at the next start.
    restartQueued = false;
    QTextStream(stderr) << "planet: could not start again for the new window level; start "
                           "planet again to use it\n";
    callHook(programEnd());
}

} // namespace

void restartForWindowLevel() {
    guardProc(PROC, WHERE, [] {
        if (restartQueued || !fLevelNeedsTheOtherRoute()) {
            return;
        }
        restartQueued = true;
        // The Save or reload that asked is still running in a form the restart unloads.
        QTimer::singleShot(0, [] { restartNow(); });
    });
}

std::function<void()>& programRestart() {
    static std::function<void()> restart = platform::restartProgram;
    return restart;
}
