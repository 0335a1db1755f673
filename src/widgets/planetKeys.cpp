#include "widgets/planetKeys.h"

#include "settings/globals.h"
#include "util/errorReport.h"
#include "util/programHooks.h"

namespace {
constexpr int SHIFT_MASK = 1;
constexpr int KEY_SHIFT = 16;
constexpr int KEY_CTRL = 17;
constexpr int KEY_F5 = 116;
} // namespace

void getkeypress(int KeyCode, int Shift) {
    guardProc("getkeypress", "Module module1", [&] {
        // Ctrl is the resize key and Alt belongs to the window manager: only
        // Shift arms the file-opening double-click.
        gblShiftPressed = (Shift & SHIFT_MASK) != 0;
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
