/*
 * Opens the planet's menu from the keyboard. The key test accepts the menu key with no modifiers,
 * or F10 with Shift alone. The menu's position is the picture's centre mapped to screen
 * coordinates.
 */
#include "widgets/planetKeyboard.h"

#include "framework/cForm.h"
#include "util/programHooks.h"
#include "widgets/cfMain.h"
#include "widgets/cwPlanet.h"
#include "widgets/mainTooltips.h"

#include <QWidget>

namespace {
constexpr int KEY_APPS = 93; // the menu key
constexpr int KEY_F10 = 121;
constexpr int SHIFT_ONLY = 1;
} // namespace

bool fAsksForPlanetMenu(int KeyCode, int Shift) {
    // Shift must equal 1 exactly, so Ctrl+Shift+F10 does not open the menu.
    return (KeyCode == KEY_APPS && Shift == 0) || (KeyCode == KEY_F10 && Shift == SHIFT_ONLY);
}

QPoint fPlanetCentreOnScreen() {
    fw::cForm* form = fMain ? fMain->planetForm() : nullptr;
    // Without a planet, a form or its window, the result is a null QPoint, (0, 0).
    if (!planetWidget || !form || !form->window()) {
        return {};
    }
    // The widget's position in the form plus the picture centre inside the widget. For example, a
    // widget at (100, 50) with centre (30, 31.2) gives (130, 81.2), which toPoint rounds to (130,
    // 81).
    const QPointF inForm =
        planetWidget->Widget().absolutePosition() + planetWidget->PictureCentre();
    return form->window()->mapToGlobal(inForm.toPoint());
}

void openMenuByKey(int KeyCode, int Shift) {
    if (fAsksForPlanetMenu(KeyCode, Shift)) {
        callHook(programHooks().popupMainMenuAt, fPlanetCentreOnScreen());
    }
}

void namePlanetWindow(QWidget& window) {
    window.setAccessibleName(QStringLiteral("planet"));
    window.setAccessibleDescription(PLANET_RESIZE_HINT);
}
