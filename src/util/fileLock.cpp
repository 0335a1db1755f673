#include "util/fileLock.h"

#include <QFile>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

// Short enough that a lock freed meanwhile is taken within a frame.
constexpr std::chrono::milliseconds retryPause{1};

bool fTryLock(int fd) {
    int result = 0;
    do {
        result = flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

} // namespace

FileLock::FileLock(const QString& lockPath, int waitMs) {
    const QByteArray path = QFile::encodeName(lockPath);
    // The user's alone: flock needs no write access, so a lock file others
    // could open at all is a lock others could hold.
    fd = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    held = fTryLock(fd);
    while (!held && errno == EWOULDBLOCK && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(retryPause);
        held = fTryLock(fd);
    }
}

FileLock::~FileLock() {
    if (fd >= 0) {
        close(fd); // releases the lock with the last descriptor
    }
}
