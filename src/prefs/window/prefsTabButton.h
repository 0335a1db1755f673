#pragma once
// A tab button of the preferences window that a keyboard can use: the row of
// buttons is one stop of the Tab key (the selected button), Left and Right
// move between them, Space and Enter select the one that has the focus. The
// focus is drawn only once the keyboard has moved it, so the row looks to a
// mouse user as it always did.
#include <QFrame>
#include <functional>

struct PrefsTab;

class PrefsTabButton : public QFrame {
public:
    PrefsTabButton(const PrefsTab& tab, QWidget* parent);

    const PrefsTab& tab() const { return m_tab; }
    bool selected() const { return m_selected; }
    // The selected button alone is reached by Tab; screen readers hear the change.
    void setSelected(bool selected);

    // Selects this button's tab as a click on its icon does.
    std::function<void(const PrefsTab&)> onSelect;
    // Moves the focus step buttons along the row (-1 left, +1 right).
    std::function<void(const PrefsTab&, int step)> onStep;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const PrefsTab& m_tab;
    bool m_selected = false;
};

// The tab button of a control of the window; nullptr when it is none.
PrefsTabButton* fPrefsTabButton(QWidget* control);
