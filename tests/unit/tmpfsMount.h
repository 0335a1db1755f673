#pragma once
// A small file system of the test's own: a tmpfs mounted on a temporary folder,
// so a test can fill it up or make it read-only for real. Mounting needs root
// (or the capability); without it the test is skipped with the reason.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace settingstest {

class TmpfsMount {
public:
    explicit TmpfsMount(int kilobytes) : options("size=" + QByteArray::number(kilobytes) + "k") {
        if (!dir.isValid()) {
            failure = QStringLiteral("no temporary folder");
        } else if (mount("tmpfs", native().constData(), "tmpfs", 0, options.constData()) != 0) {
            failure = QStringLiteral("cannot mount a tmpfs here: ") +
                      QString::fromLocal8Bit(std::strerror(errno));
        }
    }
    ~TmpfsMount() {
        if (failure.isEmpty()) {
            umount2(native().constData(), MNT_DETACH);
        }
    }
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    // Empty when mounted, else why not.
    const QString& error() const { return failure; }
    QString path() const { return dir.path(); }

    enum class Fault { Full, ReadOnly };
    static const char* fName(Fault fault) {
        return fault == Fault::Full ? "full disk" : "read-only file system";
    }
    // Makes the file system refuse writes in the way asked; false when it could not.
    bool breakWith(Fault fault) { return fault == Fault::Full ? fill() : setReadOnly(true); }
    bool repair(Fault fault) { return fault == Fault::Full ? unfill() : setReadOnly(false); }

    bool setReadOnly(bool readOnly) {
        const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        return mount("tmpfs", native().constData(), "tmpfs", flags, options.constData()) == 0;
    }

    // Takes every free block with a file of its own; false when the disk never filled.
    bool fill() {
        const QByteArray filler = QFile::encodeName(path() + QStringLiteral("/filler"));
        const int fd = open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) {
            return false;
        }
        const QByteArray block(4096, 'f');
        ssize_t written = 0;
        do {
            written = write(fd, block.constData(), std::size_t(block.size()));
        } while (written > 0);
        const bool full = errno == ENOSPC;
        close(fd);
        return full;
    }
    bool unfill() { return QFile::remove(path() + QStringLiteral("/filler")); }

private:
    QByteArray native() const { return QFile::encodeName(dir.path()); }

    QTemporaryDir dir;
    QByteArray options;
    QString failure;
};

} // namespace settingstest
