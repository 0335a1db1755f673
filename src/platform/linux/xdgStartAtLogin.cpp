#include "platform/linux/xdgStartAtLogin.h"

#include "platform/linux/desktopEntry.h"
#include "platform/quietly.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform {

namespace {
QString fAutostartFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart");
}

// Written to a temporary file and renamed over the old entry, so a session
// starting at the same moment never reads half an entry.
void writeEntry(const QString& folder, const QString& path, const QString& text) {
    if (!QDir().mkpath(folder)) {
        return;
    }
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(text.toUtf8());
        file.commit();
    }
}
} // namespace

void XdgStartAtLogin::setEntry(const QString& name, const QString& command) {
    quietly([&] {
        if (!fIsEntryFileName(name)) {
            return;
        }
        const QString folder = fAutostartFolder();
        const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".desktop");
        if (command.isEmpty()) {
            QFile::remove(path);
        } else {
            writeEntry(folder, path, fAutostartEntryText(name, command));
        }
    });
}

} // namespace platform
