#pragma once
// Settings writes that found the file's lock busy. They are kept in memory, in
// order, every read of the file sees them, and they are written as soon as the
// lock is free, so the user interface never waits on another program.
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

// Adds changes to those kept for the file target; a key kept already takes the
// new value in its old place, so the last value of each key wins. Starts the
// retries when an event loop is there to run them.
void keepIniChanges(const QString& target, const IniChanges& changes);

// The changes kept for target, oldest first, left in place or taken away.
IniChanges fKeptIniChanges(const QString& target);
IniChanges fTakeKeptIniChanges(const QString& target);

// Every file that has changes kept.
QStringList fKeptIniTargets();
