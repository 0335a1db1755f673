#pragma once
// An exclusive advisory lock between processes, held on a lock file beside the
// file it protects for as long as the object lives.
#include <QString>

class FileLock {
public:
    // Opens (creating when missing) lockPath and waits up to timeoutMs for the lock.
    FileLock(const QString& lockPath, int timeoutMs);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // The lock file could be opened: its folder exists and is writable.
    bool isOpen() const { return fd >= 0; }
    // The lock was obtained within the timeout.
    bool isHeld() const { return held; }

private:
    int fd = -1;
    bool held = false;
};
