#include "settings/settingsPlace.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file holds the command a double-click runs, with elevated rights after
// consent, and the paths and editor the user chose; its lock decides who may
// write it: nobody but its owner may read, change or lock any of them,
// whatever the umask says.
constexpr mode_t folderMode = 0700;
constexpr mode_t fileMode = 0600;
constexpr mode_t othersBits = 077;
// Not an errno: something other than a regular file is at the settings path.
constexpr int notRegularFile = -1;

QString fFileKind(const QString& path) {
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0) {
        return QStringLiteral("file that went away");
    }
    if (S_ISFIFO(status.st_mode)) {
        return QStringLiteral("FIFO");
    }
    if (S_ISSOCK(status.st_mode)) {
        return QStringLiteral("socket");
    }
    return S_ISDIR(status.st_mode) ? QStringLiteral("folder") : QStringLiteral("device");
}

// Why opening path gave fd: notRegularFile when what is there is no regular
// file (whether or not it opened), else the open's error, 0 for a usable file.
int fOpenError(const QByteArray& nativePath, int fd, int openError) {
    struct stat status {};
    const bool known = (fd >= 0 ? fstat(fd, &status) : stat(nativePath.constData(), &status)) == 0;
    if (known && !S_ISREG(status.st_mode)) {
        return notRegularFile;
    }
    return fd >= 0 ? 0 : openError;
}

void sayCannotUse(const QString& what, const QString& path, const QString& reason) {
    QTextStream(stderr) << "planet: cannot use the settings " << what << ' ' << path << ": "
                        << reason << '\n';
}

// What stands in the way at path, in words: a dangling link says where it
// points, a FIFO, socket or device says what it is.
QString fReason(const QString& path, int error) {
    const QFileInfo info(path);
    if (info.isSymLink() && !info.exists()) {
        return QStringLiteral("it is a symbolic link to %1, which does not exist")
            .arg(info.symLinkTarget());
    }
    if (error == notRegularFile) {
        return QStringLiteral("it is no regular file but a %1").arg(fFileKind(path));
    }
    return QString::fromLocal8Bit(std::strerror(error));
}

// mkdir for one level; an existing folder (or link to one) counts as made.
int fMakeLevel(const QString& level) {
    if (mkdir(QFile::encodeName(level).constData(), folderMode) == 0 || QFileInfo(level).isDir()) {
        return 0;
    }
    return errno == EEXIST ? ENOTDIR : errno;
}

} // namespace

bool fMakeSettingsFolder(const QString& folder) {
    const QString absolute = QFileInfo(folder).absoluteFilePath();
    for (qsizetype slash = absolute.indexOf(QLatin1Char('/'), 1); slash >= 0;
         slash = absolute.indexOf(QLatin1Char('/'), slash + 1)) {
        const QString level = absolute.left(slash);
        if (const int error = fMakeLevel(level)) {
            sayCannotUse(QStringLiteral("folder"), folder,
                         level + QStringLiteral(": ") + fReason(level, error));
            return false;
        }
    }
    if (const int error = fMakeLevel(absolute)) {
        sayCannotUse(QStringLiteral("folder"), folder, fReason(absolute, error));
        return false;
    }
    return true;
}

bool fMakeSettingsFile(const QString& path) {
    // Append mode can never empty a file that only looked missing because it
    // could not be read; no waiting in open, so a FIFO without a reader there
    // is found out at once, not waited on.
    const QByteArray nativePath = QFile::encodeName(path);
    const int fd = open(nativePath.constData(),
                        O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC, fileMode);
    const int error = fOpenError(nativePath, fd, errno);
    if (fd >= 0) {
        close(fd);
    }
    if (error != 0) {
        sayCannotUse(QStringLiteral("file"), path, fReason(path, error));
        return false;
    }
    return true;
}

void tightenForOwner(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    if (stat(native.constData(), &status) != 0 || status.st_uid != geteuid() ||
        (status.st_mode & othersBits) == 0) {
        return;
    }
    const mode_t before = status.st_mode & 07777;
    const mode_t after = before & ~othersBits;
    if (chmod(native.constData(), after) != 0) {
        return; // left as it is: the warning about others' writes still tells
    }
    QTextStream(stderr) << "planet: " << path << " was open to other users (mode "
                        << QString::number(before, 8) << "); it is now "
                        << QString::number(after, 8) << ", yours alone\n";
}

void sayNoSettingsFolder(const QString& reason) {
    sayCannotUse(QStringLiteral("folder"), QStringLiteral("$HOME/.config/planet"), reason);
}

void warnIfOthersMayWrite(const QString& path) {
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0 || !(status.st_mode & S_IWOTH)) {
        return;
    }
    QTextStream(stderr) << "planet: " << path << " can be changed by any user (mode "
                        << QString::number(status.st_mode & 07777, 8)
                        << "); it holds the command a double-click runs: chmod o-w it\n";
}
