/*
 * Supplies Qt's accessibility layer with its own interface for each PrefsTabButton, through a
 * factory that is installed once. The interface takes its name and description from the button's
 * PrefsTab and its selected state from the button. Its press action runs the button's onSelect
 * callback.
 */
#include "prefs/window/prefsTabAccessible.h"

#include "prefs/pages/prefsTabs.h"
#include "prefs/window/prefsTabButton.h"

#include <QAccessibleWidget>

namespace {

class PrefsTabAccessible : public QAccessibleWidget {
public:
    explicit PrefsTabAccessible(PrefsTabButton* button)
        : QAccessibleWidget(button, QAccessible::PageTab), m_button(button) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return QString::fromUtf8(m_button->tab().label);
        case QAccessible::Description:
            return QString::fromUtf8(m_button->tab().pageCaption);
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        state.selectable = true;
        state.selected = m_button->selected();
        return state;
    }

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        // Without an onSelect callback, a press falls through to the base class's actions instead
        // of being swallowed here.
        if (action == pressAction() && m_button->onSelect) {
            m_button->onSelect(m_button->tab());
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    PrefsTabButton* m_button;
};

// Qt asks the factory about every object it makes accessible. Returning nullptr for anything but a
// tab button leaves those objects to Qt's other factories and defaults.
QAccessibleInterface* fTabInterface(const QString&, QObject* object) {
    auto* button = dynamic_cast<PrefsTabButton*>(object);
    return button ? new PrefsTabAccessible(button) : nullptr;
}

} // namespace

void installPrefsTabAccessibility() {
    // A function-local static initialiser runs once, so repeated calls cannot add the factory
    // twice.
    static const bool installed = [] {
        QAccessible::installFactory(fTabInterface);
        return true;
    }();
    (void)installed;
}
