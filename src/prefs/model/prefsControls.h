#pragma once
// Every control of the preferences window, in the one order the window
// enumerates them (the order they were built): the pages, tab buttons and
// the controls on them. Whatever walks the controls walks this; whatever walks
// the tables asks it for what was built of a row or a tab; a handler reaches
// the controls it names through the typed members of ui.
#include "prefs/model/prefsTables.h"
#include "prefs/model/prefsUi.h"
#include "util/objectRef.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

// A control's name from the tables' text.
inline QString fControlName(const char* name) {
    return QString::fromUtf8(name);
}

// What the builder made of a row: its control, and its label and note when
// the row has them.
struct RowControls {
    QWidget* control = nullptr;
    QLabel* label = nullptr;
    QLabel* note = nullptr;
};

// What the window made of a tab.
struct TabControls {
    QFrame* button = nullptr;
    QLabel* image = nullptr;
    QLabel* imageClicked = nullptr;
    QLabel* label = nullptr;
    QGroupBox* page = nullptr;
    QFrame* inner = nullptr; // nullptr: the rows sit in the page itself
};

class PrefsControls {
public:
    // The controls code reaches by name, filled once the window is built.
    PrefsUi ui;
    // What a handler reaches besides the controls: the tables they were built
    // from, and the window's own actions: Close, and corner resizing on or off.
    PrefsTables tables;
    std::function<void()> closeWindow;
    std::function<void(bool on)> setCornerResizing;

    void add(QWidget* control);
    const QList<QWidget*>& all() const { return m_controls; }

    // Told by whatever builds a row or a tab, after it has added the controls.
    void addRow(const PrefsRow& row, const RowControls& built);
    void addTab(const PrefsTab& tab, const TabControls& built);
    // What was built of a row or a tab; all nullptr when nothing was.
    const RowControls& ofRow(const PrefsRow& row) const;
    const TabControls& ofTab(const PrefsTab& tab) const;
    // The control of a row; error 91 when it was not built, so a missing
    // control is reported like any other failure, never a crash.
    QWidget& rowControl(const PrefsRow& row) const { return fObject(ofRow(row).control); }

private:
    QList<QWidget*> m_controls;
    QHash<const PrefsRow*, RowControls> m_rows;
    QHash<const PrefsTab*, TabControls> m_tabs;
};
