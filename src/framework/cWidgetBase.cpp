/*
 * Implements the widget tree. A cWidgets collection owns child widgets under keys, and each
 * cWidgetBase owns its own collection, so widgets nest to any depth. Geometry is kept relative to
 * the parent. Attaching a form passes it down the whole subtree, and geometry or visibility
 * changes ask that form to repaint through Refresh. Before a form is attached, repaint requests
 * only raise the refresh count.
 */
#include "framework/cWidgetBase.h"

#include "framework/cForm.h"

namespace fw {

cWidgets::cWidgets(cWidgetBase* owner) : m_owner(owner) {}

cWidgets::~cWidgets() = default;

void cWidgets::addWidget(std::unique_ptr<IWidget> widget, const QString& key, double left,
                         double top, double width, double height, bool visible) {
    cWidgetBase& base = widget->Widget();
    // Attached before Move and setVisible so the repaints those two request already reach the
    // form.
    base.attach(m_owner, m_form);
    base.Move(left, top, width, height);
    base.setVisible(visible);
    // Keys are not checked for duplicates; Item returns the earliest match.
    m_entries.push_back({key, std::move(widget)});
    if (m_form) {
        m_form->requestRepaint();
    }
}

void cWidgets::RemoveAll() {
    // Move the entries out first: a widget's destructor may look at the collection.
    std::vector<Entry> removed;
    removed.swap(m_entries);
    // The widgets are destroyed here while m_entries is already empty, so Count() is 0 and Item
    // finds nothing during their destructors.
    removed.clear();
    if (m_form) {
        m_form->requestRepaint();
    }
}

IWidget* cWidgets::Item(const QString& key) const {
    for (const Entry& e : m_entries) {
        // Case-insensitive, so "Btn" and "btn" name the same widget.
        if (e.key.compare(key, Qt::CaseInsensitive) == 0) {
            return e.widget.get();
        }
    }
    return nullptr;
}

void cWidgets::attachToForm(cForm* form) {
    m_form = form;
    for (Entry& e : m_entries) {
        // Each child's attach calls attachToForm on its own children, so the form reaches every
        // level; the parent stays m_owner.
        e.widget->Widget().attach(m_owner, form);
    }
}

cWidgetBase::cWidgetBase() : m_children(std::make_unique<cWidgets>(this)) {}

cWidgetBase::~cWidgetBase() = default;

void cWidgetBase::Refresh() {
    // Counted even when no form is attached yet.
    ++m_refreshes;
    if (m_form) {
        m_form->requestRepaint();
    }
}

void cWidgetBase::Move(double left, double top, double width, double height) {
    m_geometry = QRectF(left, top, width, height);
    Refresh();
}

void cWidgetBase::setVisible(bool visible) {
    // An unchanged visibility requests no repaint, whereas Move always does.
    if (m_visible != visible) {
        m_visible = visible;
        Refresh();
    }
}

void cWidgetBase::attach(cWidgetBase* parent, cForm* form) {
    m_parent = parent;
    m_form = form;
    m_children->attachToForm(form);
}

QPointF cWidgetBase::absolutePosition() const {
    QPointF p = m_geometry.topLeft();
    // Sums the top-left corners up the parent chain; a widget at (5, 5) in a parent at (10, 20)
    // inside a root at (0, 0) gives (15, 25).
    for (const cWidgetBase* w = m_parent; w; w = w->m_parent) {
        p += w->m_geometry.topLeft();
    }
    return p;
}

} // namespace fw
