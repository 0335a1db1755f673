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
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == text.toUtf8()) {
        return; // already so: every Save sets it, most often unchanged
    }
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
    if (command.isEmpty()) {
        quietly([&] {
            if (fIsEntryFileName(name)) {
                QFile::remove(fAutostartFolder() + QLatin1Char('/') + name +
                              QStringLiteral(".desktop"));
            }
        });
        return;
    }
    writeEntryFor(name, command, false);
}

void XdgStartAtLogin::setEntryDisabled(const QString& name, const QString& command) {
    if (!command.isEmpty()) {
        writeEntryFor(name, command, true);
    }
}

void XdgStartAtLogin::writeEntryFor(const QString& name, const QString& command, bool hidden) {
    quietly([&] {
        if (!fIsEntryFileName(name)) {
            return;
        }
        const QString folder = fAutostartFolder();
        writeEntry(folder, folder + QLatin1Char('/') + name + QStringLiteral(".desktop"),
                   fAutostartEntryText(name, command, hidden));
    });
}

} // namespace platform
