#pragma once
// The floor the preferences window is read against: the least a Qt program
// does to offer the same pages, written with stock Qt alone. A plain dialog
// with a QTabWidget of the same eight tabs, each with its picture file and
// title, each page a QGroupBox holding the same widgets as the window's page
// (check boxes, combo boxes with the same items, line edits, sliders, labels,
// buttons, frames) with the same texts, in ordinary grid layouts, and the
// button row below in a box layout, all in the given font. No pressed
// pictures, theme, tooltips, scaling, values loaded or handlers. The content
// comes from floorPages.h; nothing of the window's own code is used.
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
};

// The preferences window's font before any setting: the family a first run
// stores, at the designed size.
QFont fDesignedPrefsFont();

} // namespace bench
