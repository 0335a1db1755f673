#include "settings/iniFile.h"

#include "settings/iniFileReads.h"
#include "settings/iniText.h"
#include "settings/keptIniWrites.h"
#include "util/atomicFile.h"
#include "util/errorReport.h"
#include "util/fileLock.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>

namespace {

constexpr auto MODULE1 = "module module1";

// Linux gives up after 40 links in one path; so does the write.
constexpr int maxLinksFollowed = 40;

// A symlinked settings file is edited where it really lives, at the end of the
// whole chain of links, so every link stays. A target that does not exist yet
// is created there.
QString fWriteTarget(const QString& filePath) {
    QString path = filePath;
    for (int hop = 0; hop < maxLinksFollowed && QFileInfo(path).isSymLink(); ++hop) {
        path = QFileInfo(path).symLinkTarget();
    }
    return path;
}

enum class Written { Done, Busy, Failed, Impossible };

// Reads the file, makes the changes kept for it and then changes, and replaces
// it once, all under the lock, so a second writer starts from our result. The
// file is never replaced without the lock, and the kept changes go only once
// they are on disk.
Written fWriteUnderLock(const QString& target, const IniChanges& changes, int waitMs) {
    if (QFileInfo::exists(target) && !QFileInfo(target).isFile()) {
        return Written::Impossible; // a folder or device in the way: leave no lock file beside it
    }
    const FileLock lock(target + QStringLiteral(".lock"), waitMs);
    if (!lock.isOpen()) {
        // A folder that takes no lock file is read-only, for now; no folder at
        // all is no place for settings.
        return QFileInfo(QFileInfo(target).absolutePath()).isDir() ? Written::Failed
                                                                   : Written::Impossible;
    }
    if (!lock.isHeld()) {
        return Written::Busy;
    }
    const std::optional<QByteArray> current = fReadIniFileBytes(target);
    if (!current) {
        return Written::Impossible; // never replace what we could not read
    }
    const QByteArray changed =
        fWithIniChanges(fWithIniChanges(*current, fKeptIniChanges(target)), changes);
    if (changed != *current) {
        if (!fReplaceFileAtomically(target, changed)) {
            return Written::Failed; // a full disk, a read-only file or folder
        }
        forgetIniFileValues();
    }
    fTakeKeptIniChanges(target);
    return Written::Done;
}

// A write that cannot be made now waits behind those kept before it, so the
// file gets them all, in order, once it can. Only a write to a place that
// never held a settings file, with nothing kept for it, is let go: start-up
// has said already that there is no usable settings place.
Written writeIniChanges(const QString& target, const IniChanges& changes, int waitMs) {
    const Written written = fWriteUnderLock(target, changes, waitMs);
    const bool letGo = written == Written::Done ||
                       (written == Written::Impossible && fKeptIniChanges(target).isEmpty());
    if (!letGo) {
        keepIniChanges(target, changes,
                       written == Written::Busy ? KeptBecause::LockBusy : KeptBecause::WriteFailed);
    }
    return written;
}

QString fWhyNotWritten(Written written) {
    switch (written) {
    case Written::Busy:
        return QStringLiteral("its lock stayed busy");
    case Written::Failed:
        return QStringLiteral(
            "it could not be replaced (a full disk, or a read-only file or folder)");
    default:
        return QStringLiteral("it or its folder cannot be written");
    }
}

QString fKeyNames(const IniChanges& changes) {
    QStringList names;
    for (const IniChange& change : changes) {
        names << change.key;
    }
    return names.join(QStringLiteral(", "));
}

void changeIniFile(const QString& filePath, const IniChanges& changes) {
    writeIniChanges(fWriteTarget(filePath), changes, INI_LOCK_WAIT_MS);
}

} // namespace

std::optional<QByteArray> fReadIniFile(const QString& filePath) {
    std::optional<QByteArray> content = fReadIniFileBytes(filePath);
    const IniChanges keptChanges = fKeptIniChanges(fWriteTarget(filePath));
    if (content && !keptChanges.isEmpty()) {
        content = fWithIniChanges(*content, keptChanges);
    }
    return content;
}

QString fGetINISetting(const QString& section, const QString& key, const QString& filePath) {
    return fGetINISettings(section, {key}, filePath).front();
}

QStringList fGetINISettings(const QString& section, const QStringList& keys,
                            const QString& filePath) {
    QStringList values(keys.size());
    guardProc("fGetINISetting", MODULE1, [&] {
        if (!fKeptIniChanges(fWriteTarget(filePath)).isEmpty()) {
            values = fIniReadEach(fReadIniFile(filePath).value_or(QByteArray()), section, keys);
        } else {
            values = fIniFileValues(filePath, section, keys);
        }
    });
    return values;
}

void sPutINISetting(const QString& section, const QString& key, const std::optional<QString>& value,
                    const QString& filePath) {
    guardProc("sPutINISetting", MODULE1, [&] {
        changeIniFile(filePath, {IniChange{section, key, value}});
    });
}

void sPutINISettings(const QString& section, const QList<std::pair<QString, QString>>& values,
                     const QString& filePath) {
    guardProc("sPutINISetting", MODULE1, [&] {
        IniChanges changes;
        for (const auto& [key, value] : values) {
            changes.append({section, key, value});
        }
        changeIniFile(filePath, changes);
    });
}

void retryKeptIniWrites() {
    guardProc("sPutINISetting", MODULE1, [] {
        for (const QString& target : fKeptIniTargets()) {
            writeIniChanges(target, {}, 0);
        }
    });
}

void flushKeptIniWrites(int waitMs) {
    guardProc("sPutINISetting", MODULE1, [waitMs] {
        for (const QString& target : fKeptIniTargets()) {
            const Written written = writeIniChanges(target, {}, waitMs);
            const IniChanges lost = fTakeKeptIniChanges(target);
            if (written != Written::Done && !lost.isEmpty()) {
                QTextStream(stderr)
                    << "planet: these settings were not written to " << target << " because "
                    << fWhyNotWritten(written) << ": " << fKeyNames(lost) << "\n";
            }
        }
    });
}
