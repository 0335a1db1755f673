/*
 * Makes a QFrame tab button usable from the keyboard. Its focus policy follows selection, arrow
 * keys call onStep, and Space or Enter call onSelect. A focus rectangle is painted only after
 * keyboard navigation, and selection changes are announced to accessibility.
 */
#include "prefs/window/prefsTabButton.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

PrefsTabButton::PrefsTabButton(const PrefsTab& tab, QWidget* parent) : QFrame(parent), m_tab(tab) {
    setFocusPolicy(Qt::NoFocus);
}

void PrefsTabButton::setSelected(bool selected) {
    // This is set before the early return, so the policy is right even when the selected state
    // does not change.
    setFocusPolicy(selected ? Qt::TabFocus : Qt::NoFocus);
    if (selected == m_selected) {
        return;
    }
    m_selected = selected;
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void PrefsTabButton::keyPressEvent(QKeyEvent* event) {
    const int step = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
    const bool select = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                        event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers held =
        event->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier);
    // Any modifier other than the keypad flag, or a key this button does not handle, goes to
    // QFrame's default handling, so such keys are not consumed here.
    if (held != Qt::NoModifier || (!step && !select)) {
        QFrame::keyPressEvent(event);
        return;
    }
    // Marks the window as in keyboard navigation, which makes the State_KeyboardFocusChange test
    // in paintEvent pass for the button the focus moves to.
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    if (step && onStep) {
        onStep(m_tab, step);
    } else if (select && onSelect) {
        onSelect(m_tab);
    }
}

void PrefsTabButton::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    QStyleOptionFocusRect option;
    option.initFrom(this);
    if (!(option.state & QStyle::State_KeyboardFocusChange)) {
        return;
    }
    option.rect = contentsRect().adjusted(1, 1, -1, -1);
    QStylePainter painter(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

void PrefsTabButton::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    update();
}

void PrefsTabButton::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event);
    update();
}

PrefsTabButton* fPrefsTabButton(QWidget* control) {
    return dynamic_cast<PrefsTabButton*>(control);
}
