/*
 * Creates an empty file with QFile NewOnly; it fails when anything already exists there.
 */
#include "util/exclusiveFile.h"

#include <QFile>

bool fCreateEmptyFileExclusively(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}
