/*
 * Reads the path's mode and owner with stat; group or other write bits, or an owner other than the
 * effective user and root, count as others.
 */
#include "util/othersMayChange.h"

#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

bool fOthersMayChange(const QString& path) {
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0) {
        return false;
    }
    const bool sharedWrite = (status.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    const bool ownedByAnother = status.st_uid != geteuid() && status.st_uid != 0;
    return sharedWrite || ownedByAnother;
}
