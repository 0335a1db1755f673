#include "util/fileLock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

// Short enough that a waiting writer follows the holder closely, long enough
// not to spin.
constexpr std::chrono::milliseconds retryInterval(2);

bool fTryLock(int fd) {
    int result = 0;
    do {
        result = flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

} // namespace

FileLock::FileLock(const QString& lockPath, int timeoutMs) {
    const QByteArray path = QFile::encodeName(lockPath);
    fd = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return;
    }
    const QDeadlineTimer deadline(timeoutMs);
    while (!(held = fTryLock(fd)) && errno == EWOULDBLOCK && !deadline.hasExpired()) {
        std::this_thread::sleep_for(retryInterval);
    }
}

FileLock::~FileLock() {
    if (fd >= 0) {
        close(fd); // releases the lock with the last descriptor
    }
}
