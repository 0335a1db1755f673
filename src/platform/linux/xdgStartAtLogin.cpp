#include "platform/linux/xdgStartAtLogin.h"

#include "platform/linux/desktopEntry.h"
#include "platform/linux/programPathCheck.h"
#include "platform/quietly.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTextStream>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The folder is the user's (the XDG rule for what goes under the config
// folder); the entry is read by the session starting, as the user, and
// changed by nobody else.
constexpr mode_t folderMode = 0700;
constexpr mode_t entryMode = 0644;
constexpr mode_t othersWrite = S_IWGRP | S_IWOTH;
constexpr int createAttempts = 16;

QString fAutostartFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart");
}

QString fSystemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString fCannotWrite(const QString& path, const QString& why) {
    return QStringLiteral("planet cannot set itself to start at login: %1 %2.").arg(path, why);
}

// An open folder descriptor, closed with the object.
class OpenFolder {
public:
    explicit OpenFolder(const QString& path)
        : fd(open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~OpenFolder() {
        if (fd >= 0) {
            close(fd);
        }
    }
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    int fd;
};

// Every missing level of folder made rwx------ whatever the umask; the error
// of the first that could not be made, 0 when all are there.
int fMakeFolder(const QString& folder) {
    QStringList missing;
    for (QString level = QDir::cleanPath(folder); !QFileInfo::exists(level);
         level = QFileInfo(level).path()) {
        missing.prepend(level);
    }
    for (const QString& level : missing) {
        const QByteArray native = QFile::encodeName(level);
        if (mkdir(native.constData(), folderMode) != 0 && errno != EEXIST) {
            return errno;
        }
        chmod(native.constData(), folderMode);
    }
    return 0;
}

// A folder the user owns that others can write to (made before the folder was
// made private) loses their write access, said once on stderr; one owned by
// someone else is refused.
QString fFolderRefusal(int folderFd, const QString& folder) {
    struct stat status {};
    if (fstat(folderFd, &status) != 0) {
        return fCannotWrite(folder, QStringLiteral("cannot be looked at: ") + fSystemError(errno));
    }
    if (status.st_uid != geteuid()) {
        return fCannotWrite(folder, QStringLiteral("belongs to another user"));
    }
    if ((status.st_mode & othersWrite) != 0) {
        const mode_t tightened = status.st_mode & 07777 & ~othersWrite;
        if (fchmod(folderFd, tightened) != 0) {
            return fCannotWrite(folder, QStringLiteral("can be changed by other users"));
        }
        QTextStream(stderr) << "planet: " << folder << " could be changed by other users (mode "
                            << QString::number(status.st_mode & 07777, 8) << "); it is now "
                            << QString::number(tightened, 8) << '\n';
    }
    return {};
}

// The entry already there, as it would be written: a regular file of the
// user's with these bytes and mode. A link is never read through.
bool fEntryIsAlready(int folderFd, const QByteArray& fileName, const QByteArray& bytes) {
    const int fd =
        openat(folderFd, fileName.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat status {};
    QFile current;
    const bool same =
        fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid() &&
        (status.st_mode & 07777) == entryMode && status.st_size == bytes.size() &&
        current.open(fd, QIODevice::ReadOnly, QFile::DontCloseHandle) && current.readAll() == bytes;
    close(fd);
    return same;
}

bool fWriteAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        done += written;
    }
    return true;
}

// A new file of our own beside the entry, never one that was there: its name
// goes to tempName; -1 with errno when none could be made.
int fCreateTemporary(int folderFd, const QByteArray& fileName, QByteArray& tempName) {
    for (int attempt = 0; attempt < createAttempts; ++attempt) {
        tempName =
            '.' + fileName + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int fd = openat(folderFd, tempName.constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// Where a link at the entry's place points; empty when no link is there. The
// rename replaces such a link itself and never writes where it points.
QString fLinkAtEntry(int folderFd, const QByteArray& fileName, const QString& path) {
    struct stat status {};
    if (fstatat(folderFd, fileName.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISLNK(status.st_mode)) {
        return {};
    }
    return QFileInfo(path).symLinkTarget();
}

// Written whole to a new file and renamed over the entry, so a session
// starting at the same moment never reads half an entry, and nothing there
// before (a link, a file of another user's) is ever written through.
QString fWriteEntry(const QString& folder, const QString& name, const QString& text) {
    const QString path = folder + QLatin1Char('/') + name;
    if (const int error = fMakeFolder(folder)) {
        return fCannotWrite(folder, QStringLiteral("cannot be made: ") + fSystemError(error));
    }
    const OpenFolder opened(folder);
    if (opened.fd < 0) {
        return fCannotWrite(folder, QStringLiteral("cannot be opened: ") + fSystemError(errno));
    }
    if (QString refusal = fFolderRefusal(opened.fd, folder); !refusal.isEmpty()) {
        return refusal;
    }
    const QByteArray fileName = QFile::encodeName(name);
    const QByteArray bytes = text.toUtf8();
    if (fEntryIsAlready(opened.fd, fileName, bytes)) {
        return {}; // already so: every Save sets it, most often unchanged
    }
    QByteArray tempName;
    const int fd = fCreateTemporary(opened.fd, fileName, tempName);
    if (fd < 0) {
        return fCannotWrite(path, QStringLiteral("cannot be written: ") + fSystemError(errno));
    }
    const bool written = fWriteAll(fd, bytes) && fchmod(fd, entryMode) == 0 && fsync(fd) == 0;
    const int writeError = errno;
    const bool closed = close(fd) == 0;
    const QString linkTarget = fLinkAtEntry(opened.fd, fileName, path);
    if (!written || !closed ||
        renameat(opened.fd, tempName.constData(), opened.fd, fileName.constData()) != 0) {
        const int error = written && closed ? errno : writeError;
        unlinkat(opened.fd, tempName.constData(), 0);
        return fCannotWrite(path, QStringLiteral("cannot be written: ") + fSystemError(error));
    }
    fsync(opened.fd);
    if (!linkTarget.isEmpty()) {
        QTextStream(stderr) << "planet: " << path << " was a symbolic link to " << linkTarget
                            << "; the entry took its place, the file it named is untouched\n";
    }
    return {};
}

} // namespace

QString XdgStartAtLogin::setEntry(const QString& name, const QString& command) {
    if (command.isEmpty()) {
        quietly([&] {
            if (fIsEntryFileName(name)) {
                QFile::remove(fAutostartFolder() + QLatin1Char('/') + name +
                              QStringLiteral(".desktop"));
            }
        });
        return {};
    }
    const QString refusal = quietly(QString(), [&] { return fProgramRefusal(command); });
    return refusal.isEmpty() ? writeEntryFor(name, command, false) : refusal;
}

QString XdgStartAtLogin::setEntryDisabled(const QString& name, const QString& command) {
    return command.isEmpty() ? QString() : writeEntryFor(name, command, true);
}

QString XdgStartAtLogin::writeEntryFor(const QString& name, const QString& command, bool hidden) {
    return quietly(QString(), [&] {
        if (!fIsEntryFileName(name)) {
            return QString();
        }
        return fWriteEntry(fAutostartFolder(), name + QStringLiteral(".desktop"),
                           fAutostartEntryText(name, command, hidden));
    });
}

} // namespace platform
