/*
 * Wires the preferences tab row and window to the keyboard. Each tab button gets a callback that
 * selects its tab and one that moves the focus to a neighbouring button. The window gets shortcuts
 * that select the next or previous tab or close it. Tabs are located by their address inside the
 * prefsTabs() array, so every PrefsTab handed in must be an element of that array. The selected
 * tab is read back from the buttons' selected state, which focusTabRow sets.
 */
#include "prefs/window/prefsKeyboard.h"

#include "prefs/model/prefsControls.h"
#include "prefs/pages/prefsTabs.h"
#include "prefs/window/prefsTabButton.h"

#include <QKeySequence>
#include <QShortcut>
#include <functional>

namespace {

PrefsTabButton* fButtonOf(PrefsControls& controls, const PrefsTab& tab) {
    return fPrefsTabButton(controls.ofTab(tab).button);
}

// The index is the tab's offset from the start of prefsTabs(), so a copied PrefsTab would give a
// meaningless index.
std::size_t fTabIndex(const PrefsTab& tab) {
    return static_cast<std::size_t>(&tab - prefsTabs().data());
}

const PrefsTab& fNeighbour(const PrefsTab& tab, int step) {
    return prefsTabs()[fNeighbourTabIndex(fTabIndex(tab), step, prefsTabs().size())];
}

// The tab whose button is selected; the first when none is.
const PrefsTab& fSelectedTab(PrefsControls& controls) {
    // The first tab whose button exists and reports selected wins; tabs without a button are
    // skipped.
    for (const PrefsTab& tab : prefsTabs()) {
        const PrefsTabButton* button = fButtonOf(controls, tab);
        if (button && button->selected()) {
            return tab;
        }
    }
    return prefsTabs().front();
}

void selectNeighbour(QWidget& window, PrefsControls& controls, const PrefsKeyActions& act,
                     int step) {
    // Marks the focus change as made by keyboard, so the focus indicator is drawn as it would be
    // after a Tab press.
    window.setAttribute(Qt::WA_KeyboardFocusChange);
    act.selectTab(fNeighbour(fSelectedTab(controls), step));
}

void addShortcut(QWidget& window, const QKeySequence& keys, const std::function<void()>& act) {
    auto* shortcut = new QShortcut(keys, &window);
    QObject::connect(shortcut, &QShortcut::activated, &window, act);
}

} // namespace

// Worked example: index 0, step -1, count 8 gives (0 - 1) % 8 = -1 (C++ keeps the dividend's
// sign), which becomes 7; index 7, step 1 gives 8 % 8 = 0. count must be above zero.
std::size_t fNeighbourTabIndex(std::size_t index, int step, std::size_t count) {
    const auto n = static_cast<long long>(count);
    const long long moved = (static_cast<long long>(index) + step) % n;
    return static_cast<std::size_t>(moved < 0 ? moved + n : moved);
}

void installPrefsKeyboard(QWidget& window, PrefsControls& controls, const PrefsKeyActions& act) {
    for (const PrefsTab& tab : prefsTabs()) {
        PrefsTabButton* button = fButtonOf(controls, tab);
        if (!button) {
            continue;
        }
        button->onSelect = act.selectTab;
        // Stepping only moves the focus to the neighbouring button; selecting that tab is left to
        // its onSelect.
        button->onStep = [&controls](const PrefsTab& at, int step) {
            if (PrefsTabButton* next = fButtonOf(controls, fNeighbour(at, step))) {
                next->setFocus(Qt::TabFocusReason);
            }
        };
    }
    // act is copied into the lambdas, but window and controls are held by reference, so both must
    // outlive the shortcuts. The shortcuts are children of window.
    const auto next = [&window, &controls, act] { selectNeighbour(window, controls, act, 1); };
    const auto previous = [&window, &controls, act] { selectNeighbour(window, controls, act, -1); };
    addShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_Tab), next);
    addShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_PageDown), next);
    // X reports Shift+Tab as a back-tab; other platforms as Tab with Shift.
    addShortcut(window, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), previous);
    addShortcut(window, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), previous);
    addShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_PageUp), previous);
    addShortcut(window, QKeySequence(Qt::Key_Escape), act.close);
}

void focusTabRow(PrefsControls& controls, const PrefsTab& tab) {
    for (const PrefsTab& each : prefsTabs()) {
        if (PrefsTabButton* button = fButtonOf(controls, each)) {
            // Exactly one button is marked selected, compared by address, so the tab must come
            // from prefsTabs().
            button->setSelected(&each == &tab);
        }
    }
    if (PrefsTabButton* button = fButtonOf(controls, tab)) {
        button->setFocus(Qt::OtherFocusReason);
    }
}

void focusSelectedTab(PrefsControls& controls) {
    if (PrefsTabButton* button = fButtonOf(controls, fSelectedTab(controls))) {
        button->setFocus(Qt::OtherFocusReason);
    }
}
