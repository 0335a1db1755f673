#pragma once
// Wakes the settings check the moment the settings folder changes, so a
// request written by another instance is seen at once rather than at the next
// settings tick. The folder is watched, not the file: every write replaces the
// file by renaming a new one over it. The kernel reports the changes (inotify),
// so while nothing changes it costs nothing.
#include <QString>
#include <functional>
#include <memory>

class QFileSystemWatcher;

class settingsFolderWatch {
public:
    settingsFolderWatch();
    settingsFolderWatch(const settingsFolderWatch&) = delete;
    settingsFolderWatch& operator=(const settingsFolderWatch&) = delete;
    ~settingsFolderWatch();

    // Called after each change of the folder's entries.
    std::function<void()> Changed;

    // Watches folder from now on (in place of any folder watched before).
    void start(const QString& folder);
    void stop();
    bool Enabled() const;

private:
    std::unique_ptr<QFileSystemWatcher> m_watcher;
};
