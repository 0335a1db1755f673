#pragma once
// Settings writes that could not be made at once: the file's lock was busy, or
// the file could not be replaced (a full disk, a read-only file or folder).
// They are kept in memory, in order, every read of the file sees them, and
// they are written as soon as that works again, so the user interface never
// waits on another program and nothing is lost in silence.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One key set, or removed when value is nullopt.
struct IniChange {
    QString section;
    QString key;
    std::optional<QString> value;
};
using IniChanges = QList<IniChange>;

// content with every change made in order.
QByteArray fWithIniChanges(QByteArray content, const IniChanges& changes);

// Why the changes for a file are kept: another program holds its lock (tried
// again at once when it lets go), or the file could not be written (tried
// again now and then, and said on stderr at once).
enum class KeptBecause { LockBusy, WriteFailed };

// Adds changes (none: a retry that failed again) to those kept for the file
// target; a key kept already takes the new value in its old place, so the last
// value of each key wins. Starts the retries when an event loop is there to
// run them.
void keepIniChanges(const QString& target, const IniChanges& changes, KeptBecause why);

// The changes kept for target, oldest first, left in place or taken away.
IniChanges fKeptIniChanges(const QString& target);
IniChanges fTakeKeptIniChanges(const QString& target);

// Every file that has changes kept.
QStringList fKeptIniTargets();
