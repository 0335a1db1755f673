#pragma once
// The settings file on disk: one key read or written at a time.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

// How long a write tries for the lock before it is kept for later: well within
// a frame, and far longer than another writer holds it.
inline constexpr int INI_LOCK_WAIT_MS = 8;
// How long the program's end waits for a busy lock to write what it kept.
inline constexpr int INI_LOCK_WAIT_AT_END_MS = 2000;

// The bytes of a settings file, with the writes still kept for it made: empty
// when there is no file, nullopt when something is there that cannot be read
// as one (a folder, an unreadable or absurdly large file).
std::optional<QByteArray> fReadIniFile(const QString& filePath);

// The value of key in section of the file; "" when the file or key is missing.
// A file unchanged since a key was last read from it is not read again.
QString fGetINISetting(const QString& section, const QString& key, const QString& filePath);

// The values of keys in section, in their order, read from one version of the
// file in one pass: what fGetINISetting gives for each.
QStringList fGetINISettings(const QString& section, const QStringList& keys,
                            const QString& filePath);

// Sets key in section of the file (created with the section when missing), or
// removes the key when value is nullopt. The file is replaced atomically under
// a lock file "<file>.lock", so concurrent writers lose nothing and a crash
// leaves the old or the new file. When another program holds the lock, or the
// file cannot be replaced (a full disk, a read-only file or folder), the write
// is kept and made, after the writes kept before it, once that works again;
// reads see it meanwhile. Where no settings file can be at all (no folder, a
// folder in the way) a write with nothing kept before it does nothing.
void sPutINISetting(const QString& section, const QString& key, const std::optional<QString>& value,
                    const QString& filePath);

// Sets every key of values in section, in their order, with one replacement of
// the file: the bytes afterwards are those that one sPutINISetting per key would
// leave. A failure leaves the old file whole.
void sPutINISettings(const QString& section, const QList<std::pair<QString, QString>>& values,
                     const QString& filePath);

// Makes every kept write whose lock is free now.
void retryKeptIniWrites();

// At the program's end, or before it starts again: waits up to waitMs per file
// for its lock to write what is kept, says on stderr which keys could not be
// written and why, and lets them go.
void flushKeptIniWrites(int waitMs);
