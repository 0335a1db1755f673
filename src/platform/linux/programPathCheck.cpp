#include "platform/linux/programPathCheck.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// What a launcher reading the entry cannot carry: "%" starts a field code
// even inside quotes (GLib refuses the entry outright), and a control
// character does not survive the entry's line.
bool fLauncherCannotCarry(QChar c) {
    return c == QLatin1Char('%') || c.category() == QChar::Other_Control;
}

// Every path from the root down to path: "/a", "/a/b", "/a/b/c".
QStringList fLevels(const QString& path) {
    QStringList levels{QStringLiteral("/")};
    for (qsizetype slash = path.indexOf(QLatin1Char('/'), 1); slash > 0;
         slash = path.indexOf(QLatin1Char('/'), slash + 1)) {
        levels.append(path.left(slash));
    }
    levels.append(path);
    return levels;
}

// Why another user could change what is at level: empty when none can. A
// link's own mode means nothing (its folder and its target are what count).
QString fOthersMayChange(const QString& level) {
    struct stat status {};
    if (lstat(QFile::encodeName(level).constData(), &status) != 0) {
        return QStringLiteral("%1 cannot be looked at").arg(level);
    }
    if (status.st_uid != 0 && status.st_uid != geteuid()) {
        return QStringLiteral("%1 belongs to another user").arg(level);
    }
    if (!S_ISLNK(status.st_mode) && (status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return QStringLiteral("%1 can be changed by other users (mode %2)")
            .arg(level, QString::number(status.st_mode & 07777, 8));
    }
    return {};
}

QString fRealPath(const QString& path) {
    const std::unique_ptr<char, decltype(&std::free)> real(
        realpath(QFile::encodeName(path).constData(), nullptr), &std::free);
    return real ? QFile::decodeName(real.get()) : QString();
}

} // namespace

QString fProgramRefusal(const QString& program) {
    const auto odd = std::find_if(program.cbegin(), program.cend(), fLauncherCannotCarry);
    if (odd != program.cend()) {
        return QStringLiteral("planet is not started at login: its path %1 holds %2, which a "
                              "start-at-login entry cannot carry. Move planet to a folder whose "
                              "path has no such character.")
            .arg(program, *odd == QLatin1Char('%')
                              ? QStringLiteral("\"%\"")
                              : QStringLiteral("a control character (U+%1)")
                                    .arg(odd->unicode(), 4, 16, QLatin1Char('0')));
    }
    const QString real = fRealPath(program);
    if (!QFileInfo(program).isAbsolute() || real.isEmpty() || !QFileInfo(real).isFile() ||
        access(QFile::encodeName(real).constData(), X_OK) != 0) {
        return QStringLiteral("planet is not started at login: %1 is no program that can be run.")
            .arg(program);
    }
    for (const QString& path : {QFileInfo(program).absoluteFilePath(), real}) {
        for (const QString& level : fLevels(path)) {
            if (const QString why = fOthersMayChange(level); !why.isEmpty()) {
                return QStringLiteral("planet is not started at login from %1: %2, so another "
                                      "user could change what runs as you when you log in. Keep "
                                      "planet in a folder that only you and the system can "
                                      "change.")
                    .arg(program, why);
            }
        }
    }
    return {};
}

} // namespace platform
