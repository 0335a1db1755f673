#pragma once
// Replacing a file so that no reader and no crash ever sees it half written.
#include <QByteArray>
#include <QString>

// Writes bytes to a new file in path's folder, flushes it to disk and renames it
// over path, keeping the permissions of the file it replaces (a new file is
// rw------- whatever the umask). On failure path is untouched, no temporary
// file is left behind and the result is false. A path that is a read-only file
// counts as a failure: it is never replaced.
bool fReplaceFileAtomically(const QString& path, const QByteArray& bytes);
