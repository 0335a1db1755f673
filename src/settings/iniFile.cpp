#include "settings/iniFile.h"

#include "settings/iniFileReads.h"
#include "settings/iniText.h"
#include "settings/keptIniWrites.h"
#include "util/atomicFile.h"
#include "util/errorReport.h"
#include "util/fileLock.h"

#include <QFile>
#include <QFileInfo>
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

enum class Written { Done, Kept, Impossible };

// Reads the file, makes the changes kept for it and then changes, and replaces
// it once, all under the lock, so a second writer starts from our result. A
// lock that stays busy for waitMs keeps the changes for a later try: the file
// is never replaced without the lock.
Written writeIniChanges(const QString& target, const IniChanges& changes, int waitMs) {
    if (QFileInfo::exists(target) && !QFileInfo(target).isFile()) {
        return Written::Impossible; // a folder or device in the way: leave no lock file beside it
    }
    const FileLock lock(target + QStringLiteral(".lock"), waitMs);
    if (!lock.isOpen()) {
        return Written::Impossible; // no folder, or not ours to write
    }
    if (!lock.isHeld()) {
        keepIniChanges(target, changes);
        return Written::Kept;
    }
    const std::optional<QByteArray> current = fReadIniFileBytes(target);
    if (!current) {
        return Written::Impossible; // never replace what we could not read
    }
    const QByteArray changed =
        fWithIniChanges(fWithIniChanges(*current, fTakeKeptIniChanges(target)), changes);
    if (changed != *current) {
        fReplaceFileAtomically(target, changed);
        forgetIniFileValues();
    }
    return Written::Done;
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
            if (writeIniChanges(target, {}, 0) == Written::Impossible) {
                fTakeKeptIniChanges(target); // the file went away: nothing left to write to
            }
        }
    });
}

void flushKeptIniWrites(int waitMs) {
    guardProc("sPutINISetting", MODULE1, [waitMs] {
        for (const QString& target : fKeptIniTargets()) {
            if (writeIniChanges(target, {}, waitMs) == Written::Kept) {
                QTextStream(stderr) << "planet: the settings lock " << target
                                    << ".lock stayed busy; the last changes were not written\n";
            }
            fTakeKeptIniChanges(target);
        }
    });
}
