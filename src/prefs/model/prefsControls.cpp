/*
 * Records what was built: a list in build order, plus lookups from a row's or tab's address.
 */
#include "prefs/model/prefsControls.h"

void PrefsControls::add(QWidget* control) {
    m_controls.append(control);
}

void PrefsControls::addRow(const PrefsRow& row, const RowControls& built) {
    m_rows.insert(&row, built);
}

void PrefsControls::addTab(const PrefsTab& tab, const TabControls& built) {
    m_tabs.insert(&tab, built);
}

// Keyed by address, so the row must be the very object given to addRow. An unknown row gets a
// shared all-nullptr value, and a repeated addRow replaces the earlier entry.
const RowControls& PrefsControls::ofRow(const PrefsRow& row) const {
    static const RowControls none;
    const auto built = m_rows.constFind(&row);
    return built != m_rows.constEnd() ? *built : none;
}

const TabControls& PrefsControls::ofTab(const PrefsTab& tab) const {
    static const TabControls none;
    const auto built = m_tabs.constFind(&tab);
    return built != m_tabs.constEnd() ? *built : none;
}
