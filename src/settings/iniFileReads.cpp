/*
 * Reads settings files with POSIX calls and caches values from one file version at a time.
 * fReadFile opens without blocking, accepts only regular files up to INI_MAX_FILE_BYTES, and
 * records a stamp. fIniFileValues compares a fresh stat stamp with the cached one, reads the file
 * only for keys not yet cached, and starts over when the file changed. forgetIniFileValues clears
 * the cache after a write replaces the file.
 */
#include "settings/iniFileReads.h"

#include "settings/iniText.h"

#include <QFile>
#include <QHash>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What tells one version of a file from another without reading it.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    explicit FileStamp(const struct stat& status)
        : device(status.st_dev), inode(status.st_ino), size(status.st_size),
          modified(status.st_mtim), changed(status.st_ctim) {}

    // Status-change time also catches a rewrite that kept the size and modification time. Device
    // and inode catch a file swapped in by rename.
    bool operator==(const FileStamp& other) const {
        return device == other.device && inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec &&
               changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

struct FileRead {
    std::optional<QByteArray> bytes;
    std::optional<FileStamp> stamp; // of the regular file read
};

// Reads until size bytes or end of file, retrying reads interrupted by a signal. A file shortened
// meanwhile gives the shorter content, a file grown meanwhile gives only size bytes, and a read
// error gives false.
bool fReadAll(int fd, qint64 size, QByteArray& bytes) {
    bytes.resize(size);
    qint64 done = 0;
    while (done < size) {
        const ssize_t got = read(fd, bytes.data() + done, std::size_t(size - done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            break; // shortened meanwhile
        }
        done += got;
    }
    bytes.truncate(done);
    return true;
}

// Without O_NONBLOCK a FIFO put at the path would hold the open until a writer
// came; what is opened is then taken only when it is a regular file.
FileRead fReadFile(const QString& path) {
    const QByteArray nativePath = QFile::encodeName(path);
    const int fd = open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        struct stat link {};
        // A failed open counts as an empty file only when lstat also finds nothing at the path. A
        // dangling symlink or a permission error gives nullopt.
        const bool nothingThere = errno == ENOENT && lstat(nativePath.constData(), &link) != 0;
        return {nothingThere ? std::optional(QByteArray()) : std::nullopt, std::nullopt};
    }
    FileRead result;
    struct stat status {};
    QByteArray bytes;
    // Anything not regular, too large or failing to read leaves both fields empty. A regular
    // zero-byte file gives empty bytes with a stamp.
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
        status.st_size <= INI_MAX_FILE_BYTES && fReadAll(fd, status.st_size, bytes)) {
        result = {bytes, FileStamp(status)};
    }
    close(fd);
    return result;
}

std::optional<FileStamp> fStampOf(const QString& path) {
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return FileStamp(status);
}

// The values read from one version of one file, by section and key as asked.
struct KeptValues {
    QString path;
    std::optional<FileStamp> stamp;
    QHash<QString, QString> values;

    void startOver(const QString& filePath, const std::optional<FileStamp>& now) {
        path = filePath;
        stamp = now;
        values.clear();
    }
};

KeptValues& keptValues() {
    static KeptValues kept;
    return kept;
}

QString fKeptName(const QString& section, const QString& key) {
    return section + QChar(u'\n') + key;
}

} // namespace

std::optional<QByteArray> fReadIniFileBytes(const QString& path) {
    return fReadFile(path).bytes;
}

QStringList fIniFileValues(const QString& path, const QString& section, const QStringList& keys) {
    KeptValues& kept = keptValues();
    const std::optional<FileStamp> now = fStampOf(path);
    if (!now) {
        return QStringList(keys.size()); // nothing there, or nothing a settings file can be
    }
    // The cache serves one path. Asking for another path, or for the same path after a change,
    // empties it.
    if (kept.path != path || kept.stamp != now) {
        kept.startOver(path, now);
    }
    QStringList missing;
    for (const QString& key : keys) {
        if (!kept.values.contains(fKeptName(section, key)) && !missing.contains(key)) {
            missing.append(key);
        }
    }
    if (!missing.isEmpty()) {
        const FileRead read = fReadFile(path);
        if (!read.bytes) {
            return QStringList(keys.size());
        }
        // The file can change between fStampOf and the open. The stamp from the open descriptor
        // then wins, and every key is read again so that all values come from that one version.
        if (read.stamp != kept.stamp) { // changed between the look and the read
            kept.startOver(path, read.stamp);
            missing = keys;
            missing.removeDuplicates();
        }
        const QStringList values = fIniReadEach(*read.bytes, section, missing);
        for (qsizetype i = 0; i < missing.size(); ++i) {
            // Example: with keys {a, b, a} and only b cached, missing is {a}. One read fills a,
            // and the result below still has three entries.
            kept.values.insert(fKeptName(section, missing[i]), values[i]);
        }
    }
    QStringList values;
    for (const QString& key : keys) {
        values.append(kept.values.value(fKeptName(section, key)));
    }
    return values;
}

void forgetIniFileValues() {
    // An empty path never equals a real one, so the next lookup starts over and reads the file.
    keptValues().startOver({}, std::nullopt);
}
