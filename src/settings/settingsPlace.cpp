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
// consent: nobody but its owner may change it, whatever the umask says.
constexpr mode_t folderMode = 0755;
constexpr mode_t fileMode = 0644;

void sayCannotUse(const QString& what, const QString& path, const QString& reason) {
    QTextStream(stderr) << "planet: cannot use the settings " << what << ' ' << path << ": "
                        << reason << '\n';
}

// What stands in the way at path, in words: a dangling link says where it points.
QString fReason(const QString& path, int error) {
    const QFileInfo info(path);
    if (info.isSymLink() && !info.exists()) {
        return QStringLiteral("it is a symbolic link to %1, which does not exist")
            .arg(info.symLinkTarget());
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
    // could not be read.
    const int fd = open(QFile::encodeName(path).constData(),
                        O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, fileMode);
    if (fd < 0) {
        sayCannotUse(QStringLiteral("file"), path, fReason(path, errno));
        return false;
    }
    close(fd);
    return true;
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
