/*
 * Builds the file path of each tab's normal and pressed icon from the tab's word, the colour
 * scheme and a size word. Each file that exists is loaded into the framework's image list and then
 * put on the tab's label. setIconImages walks the eight tabs twice, first for all normal images
 * and then for all pressed ones, and names its error scope after the scheme.
 */
#include "prefs/prefsTabIcons.h"

#include "framework/cImageList.h"
#include "framework/framework.h"
#include "prefs/planetPrefs.h"
#include "prefs/prefsTabs.h"
#include "settings/globals.h"
#include "util/fileHelpers.h"

#include <QLabel>
#include <QPixmap>

namespace {
// Size word of every pressed icon, whatever prefsIconSize is.
constexpr qint32 PRESSED_SIZE_WORD = 600;

void loadIcon(PrefsControls& controls, const char* image, const QString& relative) {
    const QString path = fProgramPath(relative);
    if (!fFExists(path)) {
        return;
    }
    fw::cImageList& images = fw::Cairo().ImageList();
    // The key is the relative path, so one file always maps to one image-list key; the label
    // changes only if the list then holds that key.
    const QString key = QStringLiteral("prefsIcon:") + relative;
    images.AddImage(key, path);
    if (images.Exists(key)) {
        controls.get<QLabel>(QString::fromUtf8(image))
            .setPixmap(QPixmap::fromImage(images.source(key)));
    }
}
} // namespace

QString fStoredShade() {
    return gblSkinTheme == QLatin1String("dark") ? QStringLiteral("dark") : QStringLiteral("light");
}

// For word "config", shade "dark" and size 32 the normal path is
// \resources\images\config-icon-dark-32.jpg and the pressed one is
// \resources\images\config-icon-dark-600-clicked.jpg.
QString fTabIconPath(const char* iconWord, const QString& shade, qint32 iconSize, bool pressed) {
    const QString start = QStringLiteral("\\resources\\images\\") + QString::fromUtf8(iconWord) +
                          QStringLiteral("-icon-") + shade + QLatin1Char('-');
    return pressed ? start + QString::number(PRESSED_SIZE_WORD) + QStringLiteral("-clicked.jpg")
                   : start + QString::number(iconSize) + QStringLiteral(".jpg");
}

void setIconImages(PlanetPrefs& form, const QString& shade) {
    guardProc(shade == QLatin1String("dark") ? "setIconImagesDark" : "setIconImagesLight",
              "Form planetPrefs", [&] {
                  // The order the files are read in: config first, about last.
                  constexpr const char* order[] = {"config",      "general", "position", "fonts",
                                                   "development", "sounds",  "window",   "about"};
                  for (bool pressed : {false, true}) {
                      for (const char* key : order) {
                          const PrefsTab& tab = *fFindPrefsTab(key);
                          loadIcon(form.controls(), pressed ? tab.imageClicked : tab.image,
                                   fTabIconPath(tab.iconWord, shade, form.prefsIconSize, pressed));
                      }
                  }
              });
}
