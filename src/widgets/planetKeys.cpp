#include "widgets/planetKeys.h"

#include "util/errorReport.h"
#include "util/programHooks.h"

namespace {
constexpr int KEY_F5 = 116;
} // namespace

// Keys arm nothing: the double-click reads its own Shift.
void getkeypress(int KeyCode, int) {
    guardProc("getkeypress", "Module module1", [&] {
        if (KeyCode == KEY_F5) {
            callHook(programHooks().reloadWidget);
        }
    });
}
