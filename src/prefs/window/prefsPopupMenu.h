#pragma once
// The preferences window's own pop-up menu, opened by a right-click on the
// window or on its pages, and what it offers.
#include <functional>

class PrefsControls;
class QEvent;
class QMenu;
class QObject;
class QWidget;

// close is what its Close Preferences entry does; the window connects the
// Theme Colours entries.
QMenu* buildPrefsPopupMenu(QWidget& window, const std::function<void()>& close);
// Has watcher watch the pages and the about text for a right-click.
void watchRightClicks(QObject& watcher, PrefsControls& controls);
// True when event is a right-button press on a watched control: the menu opens.
bool fRightClickOpensMenu(QMenu* menu, QObject* watched, QEvent* event);
