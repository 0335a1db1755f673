#pragma once
// Reading a settings file from disk: nothing but a regular file is ever
// opened, an open never waits, and a file that has not changed since it was
// last read is not read or parsed again for the values read from it then.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Far beyond any settings file; a larger file is not read into memory.
inline constexpr qint64 INI_MAX_FILE_BYTES = qint64(64) * 1024 * 1024;

// The bytes of the file at path: empty when nothing is there, nullopt when
// what is there cannot be read as a settings file (a folder, FIFO, socket or
// device, a dangling link, an unreadable file or one larger than the cap).
std::optional<QByteArray> fReadIniFileBytes(const QString& path);

// The values of keys in section of the file at path, in their order, as
// fIniReadEach gives them ("" when the file cannot be read). The values are
// kept while the file keeps its size, times and inode: asked again, they come
// without a read; keys not asked before are read in one pass.
QStringList fIniFileValues(const QString& path, const QString& section, const QStringList& keys);

// Forgets the kept values: the program has just written a settings file, and
// two writes within one tick of the file system's clock can leave the same size
// and times.
void forgetIniFileValues();
