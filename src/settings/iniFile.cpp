#include "settings/iniFile.h"

#include "settings/iniText.h"
#include "util/atomicFile.h"
#include "util/errorReport.h"
#include "util/fileLock.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr auto MODULE1 = "module module1";

// Far beyond any settings file; a larger file is not read into memory.
constexpr qint64 maxIniFileBytes = qint64(64) * 1024 * 1024;

// A symlinked settings file is edited where it really lives, so the link stays.
QString fWriteTarget(const QString& filePath) {
    const QFileInfo info(filePath);
    return info.isSymLink() ? info.symLinkTarget() : filePath;
}

} // namespace

std::optional<QByteArray> fReadIniFile(const QString& filePath) {
    const QFileInfo info(filePath);
    if (!info.exists() && !info.isSymLink()) {
        return QByteArray();
    }
    if (!info.isFile() || info.size() > maxIniFileBytes) {
        return std::nullopt;
    }
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

QString fGetINISetting(const QString& section, const QString& key, const QString& filePath) {
    QString value;
    guardProc("fGetINISetting", MODULE1, [&] {
        const std::optional<QByteArray> content = fReadIniFile(filePath);
        if (content) {
            value = fIniRead(*content, section, key);
        }
    });
    return value;
}

namespace {

// Reads the file, applies change to its bytes and replaces it once, all under
// the lock, so a second writer starts from our result. A holder that never lets
// go only costs the wait: the write then goes ahead, and the file stays whole
// because it is replaced, not edited.
template <class Change> void changeIniFile(const QString& filePath, Change&& change) {
    const QString target = fWriteTarget(filePath);
    if (QFileInfo::exists(target) && !QFileInfo(target).isFile()) {
        return; // a folder or device in the way: leave no lock file beside it
    }
    const FileLock lock(target + QStringLiteral(".lock"), INI_LOCK_TIMEOUT_MS);
    if (!lock.isOpen()) {
        return; // no folder, or not ours to write
    }
    const std::optional<QByteArray> current = fReadIniFile(target);
    if (!current) {
        return; // never replace what we could not read
    }
    const QByteArray changed = change(*current);
    if (changed != *current) {
        fReplaceFileAtomically(target, changed);
    }
}

} // namespace

void sPutINISetting(const QString& section, const QString& key, const std::optional<QString>& value,
                    const QString& filePath) {
    guardProc("sPutINISetting", MODULE1, [&] {
        changeIniFile(filePath, [&](const QByteArray& content) {
            return fIniWrite(content, section, key, value);
        });
    });
}

void sPutINISettings(const QString& section, const QList<std::pair<QString, QString>>& values,
                     const QString& filePath) {
    guardProc("sPutINISetting", MODULE1, [&] {
        changeIniFile(filePath, [&](QByteArray content) {
            for (const auto& [key, value] : values) {
                content = fIniWrite(content, section, key, value);
            }
            return content;
        });
    });
}
