/*
 * Replaces Qt's accessibility interface for combo boxes that are not editable and already carry an
 * accessible name. installPrefsListAccessibility registers fNamedListInterface as a factory once
 * per process. When Qt needs an interface for an object, this factory answers only for such lists
 * and returns null for everything else. The interface reports the shown item as the Value, keeps
 * the name from QAccessibleWidget, exposes the popup view as its only child and opens the popup
 * for press and show-menu.
 */
#include "prefs/help/prefsListAccessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

namespace {

class NamedListAccessible : public QAccessibleWidget {
public:
    explicit NamedListAccessible(QComboBox* list)
        : QAccessibleWidget(list, QAccessible::ComboBox), m_list(list) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return m_list->currentText();
        }
        return QAccessibleWidget::text(t);
    }

    // The list of items, as the list Qt gives a combo box has it.
    int childCount() const override { return m_list->view() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && m_list->view() ? QAccessible::queryAccessibleInterface(m_list->view())
                                            : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && m_list->view() && child->object() == m_list->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            m_list->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QComboBox* m_list;
};

QAccessibleInterface* fNamedListInterface(const QString& className, QObject* object) {
    auto* list =
        className == QLatin1String("QComboBox") ? qobject_cast<QComboBox*>(object) : nullptr;
    // Editable and unnamed lists get null here, so they keep whatever interface Qt gives them.
    return list && !list->accessibleName().isEmpty() && !list->isEditable()
               ? new NamedListAccessible(list)
               : nullptr;
}

} // namespace

void installPrefsListAccessibility() {
    // The static's initializer runs the lambda only on first call, so later calls never install
    // the factory a second time.
    static const bool installed = [] {
        QAccessible::installFactory(fNamedListInterface);
        return true;
    }();
    (void)installed;
}
