/*
 * Answers questions about files and folders, and finds the user's config folder and the program's
 * own files. fFExists, fDirExists, fSpecialFolder and LoadFileToTB run under guardProc, so an
 * exception becomes a message box and the caller gets the default result: false, empty text or
 * text left unchanged. fProgramPath builds on fProgramFolder, which returns the test override when
 * one is set.
 */
#include "util/fileHelpers.h"

#include "util/errorReport.h"
#include "util/textDecoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <pwd.h>
#include <unistd.h>

namespace {

constexpr int CSIDL_APPDATA = 26;
constexpr auto MODULE1 = "Module Module1";

// A function-local static, made on first use and shared by fProgramFolder and
// setProgramFolderForTests.
QString& programFolderOverride() {
    static QString folder;
    return folder;
}

QString withoutTrailingSlash(QString path) {
    // The size check keeps a lone "/" so that the root never becomes empty.
    if (path.size() > 1 && path.endsWith(QLatin1Char('/'))) {
        path.chop(1);
    }
    return path;
}

QString fHomeFolder() {
    QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty()) {
        return home;
    }
    // Without HOME, the home folder comes from the real user's password entry; if there is no
    // entry or no folder, the result is empty.
    const passwd* entry = getpwuid(getuid());
    return entry && entry->pw_dir ? QString::fromLocal8Bit(entry->pw_dir) : QString();
}

QString fConfigFolder() {
    QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative or empty XDG_CONFIG_HOME is ignored and ~/.config is used instead; with no home
    // folder either, the result is empty.
    if (QDir::isAbsolutePath(configured)) {
        return configured;
    }
    const QString home = fHomeFolder();
    return home.isEmpty() ? QString() : home + QStringLiteral("/.config");
}

// The folders beside the executable, spelled as they are on disk.
constexpr std::array<const char*, 2> programSubfolders = {"resources", "help"};

QString fRealSubfolderName(const QString& segment) {
    for (const char* name : programSubfolders) {
        if (segment.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            return QLatin1String(name);
        }
    }
    return segment;
}

} // namespace

bool fFExists(const QString& path) {
    bool exists = false;
    guardProc("fFExists", MODULE1, [&] {
        if (path.isEmpty() || !QFileInfo(path).isFile()) {
            return;
        }
        QFile file(path);
        exists = file.open(QIODevice::ReadOnly);
    });
    return exists;
}

bool fDirExists(const QString& path) {
    bool exists = false;
    guardProc("fDirExists", MODULE1, [&] { exists = !path.isEmpty() && QFileInfo(path).isDir(); });
    return exists;
}

QString fSpecialFolder(int csidl) {
    QString folder;
    guardProc("fSpecialFolder", MODULE1, [&] {
        if (csidl == CSIDL_APPDATA) {
            folder = withoutTrailingSlash(fConfigFolder());
        }
    });
    return folder;
}

void LoadFileToTB(QString& text, const QString& path, bool append) {
    guardProc("LoadFileToTB", "Form common", [&] {
        if (!QFileInfo(path).isFile()) {
            return;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            return;
        }
        const QString content = fDecodeText(file.readAll());
        text = append ? text + content : content;
    });
}

QString fProgramFolder() {
    const QString& override = programFolderOverride();
    if (!override.isEmpty()) {
        return override;
    }
    const QString folder = QCoreApplication::applicationDirPath();
    // canonicalPath resolves symlinks but returns empty when the folder is gone, so the unresolved
    // path is used in that case.
    const QString canonical = QDir(folder).canonicalPath();
    return withoutTrailingSlash(canonical.isEmpty() ? folder : canonical);
}

void setProgramFolderForTests(const QString& folder) {
    programFolderOverride() = withoutTrailingSlash(folder);
}

QString fProgramPath(const QString& relative) {
    // Backslashes become slashes and empty segments are dropped, so "\Resources\images\ovra.png"
    // gives resources/images/ovra.png under the program folder; only the first segment has its
    // case fixed.
    QStringList segments = QString(relative)
                               .replace(QLatin1Char('\\'), QLatin1Char('/'))
                               .split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (!segments.isEmpty()) {
        segments.first() = fRealSubfolderName(segments.first());
    }
    return fProgramFolder() + QLatin1Char('/') + segments.join(QLatin1Char('/'));
}
