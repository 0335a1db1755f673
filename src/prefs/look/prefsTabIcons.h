#pragma once
// The tab icons: two pictures per tab, read from resources/images beside the
// program under the names prefsIconFiles.h builds. Each file is decoded once
// per window: switching schemes back and forth reads no file twice.
#include <QHash>
#include <QPixmap>
#include <QString>
#include <span>

class PrefsControls;
struct PrefsTab;

class PrefsIconCache {
public:
    // The picture of an existing file, decoded on first use; a null pixmap
    // when the file cannot be decoded.
    QPixmap pixmap(const QString& path);
    int decodedCount() const { return static_cast<int>(m_pixmaps.size()); }

private:
    QHash<QString, QPixmap> m_pixmaps;
};

// The folder the icon files live in.
QString fTabIconsFolder();
// Loads every icon of the shade word ("dark" or "light") that exists: the
// normal icons at the size word iconSize, then the pressed ones. A missing
// file keeps the picture the image control has; a file that cannot be read
// ends the procedure with the standard message.
void setIconImages(PrefsControls& controls, std::span<const PrefsTab> tabs, PrefsIconCache& cache,
                   int iconSize, const QString& shade);
