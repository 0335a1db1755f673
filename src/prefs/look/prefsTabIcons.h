#pragma once
// The tab icons: two pictures per tab, read from resources/images beside the
// program under the names prefsIconFiles.h builds. Each file is decoded once
// per window: switching schemes back and forth reads no file twice; a pressed
// picture is decoded on its tab's first press.
#include <QHash>
#include <QPixmap>
#include <QString>
#include <span>

class PrefsControls;
class QLabel;
struct PrefsTab;

class PrefsIconCache {
public:
    // The picture of an existing file, decoded on first use; a null pixmap
    // when the file cannot be decoded.
    QPixmap pixmap(const QString& path);
    int decodedCount() const { return static_cast<int>(m_pixmaps.size()); }

    // A pressed picture shows only while its tab is pressed, and most tabs
    // never are: its file is named here and decoded on the first press.
    void wantPressed(const QLabel* label, const QString& path) { m_pressed[label].wanted = path; }
    // The file the label is to show once pressed, when it does not show it
    // yet; empty when it does.
    QString fPressedToLoad(const QLabel* label) const;
    void pressedLoaded(const QLabel* label) { m_pressed[label].shown = m_pressed[label].wanted; }

private:
    struct Pressed {
        QString wanted;
        QString shown;
    };
    QHash<QString, QPixmap> m_pixmaps;
    QHash<const QLabel*, Pressed> m_pressed;
};

// The folder the icon files live in.
QString fTabIconsFolder();
// Loads every icon of the shade word ("dark" or "light") that exists: the
// normal icons at the size word iconSize now, the pressed ones each on its
// tab's next press (showPressedIcon). A missing file keeps the picture the
// image control has; a file that cannot be read ends the procedure with the
// standard message.
void setIconImages(PrefsControls& controls, std::span<const PrefsTab> tabs, PrefsIconCache& cache,
                   int iconSize, const QString& shade);
// The pressed picture of a tab, loaded if it is not shown yet, as its tab is pressed.
void showPressedIcon(QLabel& pressed, PrefsIconCache& cache);
