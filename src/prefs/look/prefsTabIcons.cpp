#include "prefs/look/prefsTabIcons.h"

#include "prefs/look/prefsIconFiles.h"
#include "prefs/window/planetPrefs.h"
#include "prefs/window/prefsTabs.h"
#include "util/fileHelpers.h"

#include <QLabel>

namespace {

const PrefsTab& fTabOfIconWord(const char* word) {
    for (const PrefsTab& tab : prefsTabs()) {
        if (QLatin1String(tab.iconWord) == QLatin1String(word)) {
            return tab;
        }
    }
    raiseError(91, QStringLiteral("Object variable or With block variable not set"));
}

void loadIcon(PlanetPrefs& form, const char* image, const QString& path) {
    if (!fFExists(path)) {
        return;
    }
    const QPixmap picture = form.iconCache.pixmap(path);
    if (picture.isNull()) {
        raiseError(481, QStringLiteral("Invalid picture"));
    }
    form.controls().get<QLabel>(fControlName(image)).setPixmap(picture);
}

} // namespace

QPixmap PrefsIconCache::pixmap(const QString& path) {
    auto found = m_pixmaps.constFind(path);
    if (found == m_pixmaps.cend()) {
        found = m_pixmaps.insert(path, QPixmap(path, "JPG"));
    }
    return *found;
}

QString fTabIconsFolder() {
    return fProgramPath(QStringLiteral("\\resources\\images"));
}

void setIconImages(PlanetPrefs& form, const QString& shade) {
    guardProc(shade == QLatin1String("dark") ? "setIconImagesDark" : "setIconImagesLight",
              "Form planetPrefs", [&] {
                  const QString folder = fTabIconsFolder();
                  for (const char* word : kTabIconWords) {
                      loadIcon(
                          form, fTabOfIconWord(word).image,
                          fTabIconFile(folder, QLatin1String(word), shade, form.prefsIconSize));
                  }
                  for (const char* word : kTabIconWords) {
                      loadIcon(form, fTabOfIconWord(word).imageClicked,
                               fTabIconPressedFile(folder, QLatin1String(word), shade));
                  }
              });
}
