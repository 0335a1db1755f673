#include "prefs/window/prefsKeyboard.h"

#include "prefs/window/planetPrefs.h"
#include "prefs/window/prefsTabButton.h"
#include "prefs/window/prefsTabs.h"

#include <QKeySequence>
#include <QShortcut>
#include <functional>

namespace {

PrefsTabButton* fButtonOf(PlanetPrefs& prefs, const PrefsTab& tab) {
    return fPrefsTabButton(prefs.controls().find(fControlName(tab.button)));
}

std::size_t fTabIndex(const PrefsTab& tab) {
    return static_cast<std::size_t>(&tab - prefsTabs().data());
}

const PrefsTab& fNeighbour(const PrefsTab& tab, int step) {
    return prefsTabs()[fNeighbourTabIndex(fTabIndex(tab), step, prefsTabs().size())];
}

// The tab whose button is selected; the first when none is.
const PrefsTab& fSelectedTab(PlanetPrefs& prefs) {
    for (const PrefsTab& tab : prefsTabs()) {
        const PrefsTabButton* button = fButtonOf(prefs, tab);
        if (button && button->selected()) {
            return tab;
        }
    }
    return prefsTabs().front();
}

void selectNeighbour(PlanetPrefs& prefs, int step) {
    prefs.setAttribute(Qt::WA_KeyboardFocusChange);
    prefs.picButtonMouseUpEvent(fNeighbour(fSelectedTab(prefs), step));
}

void addShortcut(PlanetPrefs& prefs, const QKeySequence& keys, const std::function<void()>& act) {
    auto* shortcut = new QShortcut(keys, &prefs);
    QObject::connect(shortcut, &QShortcut::activated, &prefs, act);
}

} // namespace

std::size_t fNeighbourTabIndex(std::size_t index, int step, std::size_t count) {
    const auto n = static_cast<long long>(count);
    const long long moved = (static_cast<long long>(index) + step) % n;
    return static_cast<std::size_t>(moved < 0 ? moved + n : moved);
}

void installPrefsKeyboard(PlanetPrefs& prefs) {
    for (const PrefsTab& tab : prefsTabs()) {
        PrefsTabButton* button = fButtonOf(prefs, tab);
        if (!button) {
            continue;
        }
        button->onSelect = [&prefs](const PrefsTab& chosen) {
            prefs.picButtonMouseUpEvent(chosen);
        };
        button->onStep = [&prefs](const PrefsTab& at, int step) {
            if (PrefsTabButton* next = fButtonOf(prefs, fNeighbour(at, step))) {
                next->setFocus(Qt::TabFocusReason);
            }
        };
    }
    const auto next = [&prefs] { selectNeighbour(prefs, 1); };
    const auto previous = [&prefs] { selectNeighbour(prefs, -1); };
    addShortcut(prefs, QKeySequence(Qt::CTRL | Qt::Key_Tab), next);
    addShortcut(prefs, QKeySequence(Qt::CTRL | Qt::Key_PageDown), next);
    // X reports Shift+Tab as a back-tab; other platforms as Tab with Shift.
    addShortcut(prefs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), previous);
    addShortcut(prefs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), previous);
    addShortcut(prefs, QKeySequence(Qt::CTRL | Qt::Key_PageUp), previous);
    addShortcut(prefs, QKeySequence(Qt::Key_Escape), [&prefs] { prefs.btnCancel_Click(); });
}

void focusTabRow(PlanetPrefs& prefs, const PrefsTab& tab) {
    for (const PrefsTab& each : prefsTabs()) {
        if (PrefsTabButton* button = fButtonOf(prefs, each)) {
            button->setSelected(&each == &tab);
        }
    }
    if (PrefsTabButton* button = fButtonOf(prefs, tab)) {
        button->setFocus(Qt::OtherFocusReason);
    }
}

void focusSelectedTab(PlanetPrefs& prefs) {
    if (PrefsTabButton* button = fButtonOf(prefs, fSelectedTab(prefs))) {
        button->setFocus(Qt::OtherFocusReason);
    }
}
