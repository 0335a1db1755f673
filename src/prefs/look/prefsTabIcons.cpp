#include "prefs/look/prefsTabIcons.h"

#include "prefs/look/prefsIconFiles.h"
#include "prefs/model/prefsControls.h"
#include "prefs/model/prefsTab.h"
#include "util/fileHelpers.h"
#include "util/objectRef.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPixmapCache>

namespace {

const PrefsTab& fTabOfIconWord(std::span<const PrefsTab> tabs, const char* word) {
    const PrefsTab* found = nullptr;
    for (const PrefsTab& tab : tabs) {
        if (QLatin1String(tab.iconWord) == QLatin1String(word)) {
            found = &tab;
            break;
        }
    }
    return fObject(found);
}

void loadIcon(QLabel* image, PrefsIconCache& cache, const QString& path) {
    if (!fFExists(path)) {
        return;
    }
    const QPixmap picture = cache.pixmap(path);
    if (picture.isNull()) {
        raiseError(481, QStringLiteral("Invalid picture"));
    }
    fObject(image).setPixmap(picture);
}

// Read by the JPEG reader alone: a reader left to detect the format loads every
// image plugin installed, and the libraries behind them, to ask each in turn;
// in a process that has read no other picture that is a megabyte and more of
// memory for pictures that are all JPEG. Kept in the application's pixmap
// cache under the file's name, time and size, as a pixmap loaded from a file
// is, so a window loaded again decodes nothing.
QPixmap fDecodedIcon(const QString& path) {
    const QFileInfo file(path);
    const QString key = QStringLiteral("prefsTabIcon:") + file.absoluteFilePath() +
                        QLatin1Char(':') +
                        QString::number(file.lastModified().toMSecsSinceEpoch()) +
                        QLatin1Char(':') + QString::number(file.size());
    QPixmap picture;
    if (QPixmapCache::find(key, &picture)) {
        return picture;
    }
    QImageReader reader(path, "jpg");
    reader.setAutoDetectImageFormat(false);
    picture = QPixmap::fromImage(reader.read());
    if (!picture.isNull()) {
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

} // namespace

QString PrefsIconCache::fPressedToLoad(const QLabel* label) const {
    const auto found = m_pressed.constFind(label);
    return found == m_pressed.cend() || found->wanted == found->shown ? QString() : found->wanted;
}

QPixmap PrefsIconCache::pixmap(const QString& path) {
    auto found = m_pixmaps.constFind(path);
    if (found == m_pixmaps.cend()) {
        found = m_pixmaps.insert(path, fDecodedIcon(path));
    }
    return *found;
}

QString fTabIconsFolder() {
    return fProgramPath(QStringLiteral("\\resources\\images"));
}

void setIconImages(PrefsControls& controls, std::span<const PrefsTab> tabs, PrefsIconCache& cache,
                   int iconSize, const QString& shade) {
    guardProc(shade == QLatin1String("dark") ? "setIconImagesDark" : "setIconImagesLight",
              "Form planetPrefs", [&] {
                  const QString folder = fTabIconsFolder();
                  for (const char* word : kTabIconWords) {
                      loadIcon(controls.ofTab(fTabOfIconWord(tabs, word)).image, cache,
                               fTabIconFile(folder, QLatin1String(word), shade, iconSize));
                  }
                  for (const char* word : kTabIconWords) {
                      const QString pressed =
                          fTabIconPressedFile(folder, QLatin1String(word), shade);
                      if (fFExists(pressed)) {
                          cache.wantPressed(controls.ofTab(fTabOfIconWord(tabs, word)).imageClicked,
                                            pressed);
                      }
                  }
              });
}

void showPressedIcon(QLabel& pressed, PrefsIconCache& cache) {
    const QString path = cache.fPressedToLoad(&pressed);
    if (path.isEmpty()) {
        return;
    }
    guardProc("showPressedIcon", "Form planetPrefs", [&] {
        cache.pressedLoaded(&pressed);
        loadIcon(&pressed, cache, path);
    });
}
