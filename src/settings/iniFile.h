#pragma once
// The settings file on disk: one key read or written at a time.
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

// How long a writer waits for another process to finish its write.
inline constexpr int INI_LOCK_TIMEOUT_MS = 2000;

// The bytes of a settings file: empty when there is no file, nullopt when
// something is there that cannot be read as one (a folder, an unreadable or
// absurdly large file).
std::optional<QByteArray> fReadIniFile(const QString& filePath);

// The value of key in section of the file; "" when the file or key is missing.
QString fGetINISetting(const QString& section, const QString& key, const QString& filePath);

// Sets key in section of the file (created with the section when missing), or
// removes the key when value is nullopt. The file is replaced atomically under
// a lock file "<file>.lock", so concurrent writers lose nothing and a crash
// leaves the old or the new file. When the file cannot be read or replaced the
// write does nothing.
void sPutINISetting(const QString& section, const QString& key, const std::optional<QString>& value,
                    const QString& filePath);

// Sets every key of values in section, in their order, with one replacement of
// the file: the bytes afterwards are those that one sPutINISetting per key would
// leave. A failure leaves the old file whole.
void sPutINISettings(const QString& section, const QList<std::pair<QString, QString>>& values,
                     const QString& filePath);
