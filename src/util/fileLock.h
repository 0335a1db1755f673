#pragma once
// An exclusive advisory lock between processes, held on a lock file beside the
// file it protects for as long as the object lives.
#include <QString>

class FileLock {
public:
    // Opens (creating when missing) lockPath and tries for the lock for up to
    // waitMs. The wait never blocks in the kernel: a holder that never lets go
    // costs the caller waitMs and nothing else, no thread and no descriptor.
    FileLock(const QString& lockPath, int waitMs);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // The lock file could be opened: its folder exists and is writable.
    bool isOpen() const { return fd >= 0; }
    // The lock was obtained within the wait.
    bool isHeld() const { return held; }

private:
    int fd = -1;
    bool held = false;
};
