#include "util/atomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int createAttempts = 16;
constexpr mode_t newFileMode = 0600;

// A new, empty file beside path, opened for writing; its name goes to tempPath.
int fCreateTemporary(const QString& path, QByteArray& tempPath) {
    const QFileInfo info(path);
    for (int attempt = 0; attempt < createAttempts; ++attempt) {
        const QString suffix = QString::number(QRandomGenerator::global()->generate(), 36);
        tempPath = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                                     QLatin1Char('.') + suffix);
        // The user's alone, whatever the umask: a new settings file holds the
        // command a double-click runs. An existing file's mode is copied onto
        // it afterwards.
        const int fd =
            open(tempPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, newFileMode);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

bool fWriteAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = write(fd, data, std::size_t(left));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

void keepPermissions(int fd, const QByteArray& nativePath) {
    struct stat existing {};
    fchmod(fd,
           stat(nativePath.constData(), &existing) == 0 ? existing.st_mode & 07777 : newFileMode);
}

// A file its owner made read-only is never replaced, though the folder would
// allow the rename; root too honours the missing write bits. A missing file is
// fair game.
bool fReadOnlyFile(const QByteArray& nativePath) {
    struct stat existing {};
    if (stat(nativePath.constData(), &existing) != 0) {
        return false;
    }
    return (existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
           access(nativePath.constData(), W_OK) != 0;
}

// The rename is only durable once the folder's entry is on disk too.
void syncFolder(const QString& path) {
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

} // namespace

bool fReplaceFileAtomically(const QString& path, const QByteArray& bytes) {
    const QByteArray nativePath = QFile::encodeName(path);
    QByteArray tempPath;
    const int fd = fCreateTemporary(path, tempPath);
    if (fd < 0) {
        return false;
    }
    keepPermissions(fd, nativePath);
    const bool written = fWriteAll(fd, bytes) && fsync(fd) == 0;
    const bool closed = close(fd) == 0;
    if (!written || !closed || fReadOnlyFile(nativePath) ||
        rename(tempPath.constData(), nativePath.constData()) != 0) {
        unlink(tempPath.constData());
        return false;
    }
    syncFolder(path);
    return true;
}
