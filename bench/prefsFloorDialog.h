#pragma once
// The floor the preferences window is read against: the least a Qt program
// does to offer the same pages. A plain dialog with a QTabWidget of the same
// pages, each control of the page tables made as the stock Qt widget of its
// kind, with its caption, label and note, at its designed place and in the
// given font; no theme, icons, tooltips, scaling or settings.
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

// The preferences window's font as it is designed, before any setting.
QFont fDesignedPrefsFont();

} // namespace bench
