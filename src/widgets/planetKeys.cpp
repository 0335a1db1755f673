#include "widgets/planetKeys.h"

#include "settings/globals.h"
#include "util/errorReport.h"
#include "util/programHooks.h"

namespace {
constexpr int KEY_SHIFT = 16;
constexpr int KEY_CTRL = 17;
constexpr int KEY_F5 = 116;
} // namespace

void getkeypress(int KeyCode, int Shift) {
    guardProc("getkeypress", "Module module1", [&] {
        gblShiftPressed = false;
        if (Shift != 0) {
            gblShiftPressed = true;
        }
        if (KeyCode == KEY_CTRL) {
            return;
        }
        if (KeyCode == KEY_SHIFT) {
            gblShiftPressed = true;
        } else if (KeyCode == KEY_F5) {
            callHook(programHooks().reloadWidget);
        }
    });
}
