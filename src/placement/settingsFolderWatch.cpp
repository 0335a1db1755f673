/*
 * Owns at most one QFileSystemWatcher and forwards its directoryChanged signal to Changed; start
 * replaces any earlier watcher, stop drops it.
 */
#include "placement/settingsFolderWatch.h"

#include <QFileSystemWatcher>

settingsFolderWatch::settingsFolderWatch() = default;
settingsFolderWatch::~settingsFolderWatch() = default;

void settingsFolderWatch::start(const QString& folder) {
    // Destroying the previous watcher also ends its connection, so only the new folder can fire
    // Changed.
    stop();
    m_watcher = std::make_unique<QFileSystemWatcher>();
    QObject::connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, [this] {
        if (Changed) {
            Changed();
        }
    });
    m_watcher->addPath(folder);
}

void settingsFolderWatch::stop() {
    m_watcher.reset();
}

bool settingsFolderWatch::Enabled() const {
    // False as well when addPath refused the folder (for example one that does not exist), since
    // it is then not listed.
    return m_watcher && !m_watcher->directories().isEmpty();
}
