#include "util/fileLock.h"

#include <QFile>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

int fFlock(int fd, int operation) {
    int result = 0;
    do {
        result = flock(fd, operation);
    } while (result != 0 && errno == EINTR);
    return result;
}

// A blocking flock queues us behind the holder, so a writer that locks again
// straight after unlocking cannot starve us the way polling would let it. It
// cannot time out, so it waits on its own thread; a caller that stops waiting
// leaves that thread to drop the lock the moment it gets it.
struct LockWait {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool acquired = false;
    bool abandoned = false;
};

void waitOnThread(int waitFd, const std::shared_ptr<LockWait>& wait) {
    const bool acquired = fFlock(waitFd, LOCK_EX) == 0;
    const std::lock_guard guard(wait->mutex);
    if (acquired && wait->abandoned) {
        fFlock(waitFd, LOCK_UN);
    }
    close(waitFd); // the caller's descriptor shares the lock
    wait->done = true;
    wait->acquired = acquired;
    wait->finished.notify_one();
}

bool fWaitForLock(int fd, int timeoutMs) {
    // The duplicate shares fd's open file description, and with it the lock.
    const int waitFd = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (waitFd < 0) {
        return false;
    }
    auto wait = std::make_shared<LockWait>();
    std::thread(waitOnThread, waitFd, wait).detach();
    std::unique_lock guard(wait->mutex);
    wait->finished.wait_for(guard, std::chrono::milliseconds(timeoutMs),
                            [&wait] { return wait->done; });
    wait->abandoned = !wait->done;
    return wait->acquired;
}

} // namespace

FileLock::FileLock(const QString& lockPath, int timeoutMs) {
    const QByteArray path = QFile::encodeName(lockPath);
    fd = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return;
    }
    held = fFlock(fd, LOCK_EX | LOCK_NB) == 0;
    if (!held && errno == EWOULDBLOCK && timeoutMs > 0) {
        held = fWaitForLock(fd, timeoutMs);
    }
}

FileLock::~FileLock() {
    if (fd >= 0) {
        close(fd); // releases the lock with the last descriptor
    }
}
