#pragma once
// The floor the preferences window is read against: the least a Qt program
// does to offer the same pages. A plain dialog with a QTabWidget of the same
// pages, the rows of the page tables built as the window builds them (stock
// Qt widgets with their captions, labels and notes at their designed places)
// in the given font, each tab with the window's picture for it; no pressed
// pictures, theme, tooltips, scaling, values loaded or handlers.
#include "prefs/model/prefsControls.h"

#include <QDialog>

class QFont;
class QTabWidget;

namespace bench {

class PrefsFloorDialog : public QDialog {
public:
    explicit PrefsFloorDialog(const QFont& font);
    QTabWidget& tabs() { return *m_tabs; }

private:
    QTabWidget* m_tabs;
    PrefsControls m_controls;
};

// The preferences window's font before any setting: the family a first run
// stores, at the designed size.
QFont fDesignedPrefsFont();

} // namespace bench
