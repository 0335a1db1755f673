#pragma once
// The preferences window by keyboard alone: Ctrl+Tab and Ctrl+PageDown select
// the next tab, Ctrl+Shift+Tab and Ctrl+PageUp the previous one (wrapping
// round), Escape closes the window; opening it or switching tabs puts the focus
// on the tab row.
#include <cstddef>
#include <functional>

class PrefsControls;
class QWidget;
struct PrefsTab;

// The index step tabs along from index in a row of count, wrapping round.
std::size_t fNeighbourTabIndex(std::size_t index, int step, std::size_t count);

// What the keys do to the window: show a tab, close it.
struct PrefsKeyActions {
    std::function<void(const PrefsTab&)> selectTab;
    std::function<void()> close;
};

// Connects the tab buttons and the window's shortcuts; once per window.
void installPrefsKeyboard(QWidget& window, PrefsControls& controls, const PrefsKeyActions& act);
// Marks tab as the selected one in the row and gives its button the focus.
void focusTabRow(PrefsControls& controls, const PrefsTab& tab);
// Gives the focus to the selected tab's button.
void focusSelectedTab(PrefsControls& controls);
