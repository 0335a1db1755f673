#include "prefsFloorDialog.h"

#include "prefs/look/prefsIconFiles.h"
#include "prefs/look/prefsTabIcons.h"
#include "prefs/pages/prefsControlBuilder.h"
#include "prefs/pages/prefsPages.h"
#include "prefs/pages/prefsTabs.h"
#include "settings/settingsKeyNames.h"
#include "settings/settingsKeys.h"

#include <QGroupBox>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace bench {
namespace {

constexpr int DESIGNED_FONT_POINTS = 8;

QString fText(const char* text) {
    return text ? QString::fromUtf8(text) : QString();
}

// The window-level rows keep their places relative to the topmost of them.
void addWindowRows(QWidget& strip, PrefsControls& controls) {
    const std::span<const PrefsRow> rows = buttonRowRows();
    qint32 top = rows.empty() ? 0 : rows.front().at.top;
    qint32 bottom = top;
    for (const PrefsRow& row : rows) {
        top = std::min(top, row.at.top);
        bottom = std::max(bottom, row.at.top + row.at.height);
    }
    QWidget* shifted = new QWidget(&strip);
    shifted->setGeometry(0, -fTwipsToPixelsY(top), fTwipsToPixelsX(INNER_WIDTH),
                         fTwipsToPixelsY(bottom));
    buildPrefsRows(rows, *shifted, controls);
    strip.setFixedHeight(fTwipsToPixelsY(bottom - top));
}

// The tab's picture as the window shows it at its designed size, read as a
// plain program would read a JPEG it names: with the JPEG reader alone.
QIcon fTabIcon(const PrefsTab& tab) {
    QImageReader reader(fTabIconFile(fTabIconsFolder(), QLatin1String(tab.iconWord),
                                     QStringLiteral("dark"), kTabIconSizeWords.front()),
                        "jpg");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

} // namespace

PrefsFloorDialog::PrefsFloorDialog(const QFont& font) : m_tabs(new QTabWidget(this)) {
    setWindowTitle(QStringLiteral("Ovra Preferences"));
    setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    for (const PrefsTab& tab : prefsTabs()) {
        auto* page = new QGroupBox(fText(tab.pageCaption));
        buildPrefsRows(tab.rows(), *page, m_controls);
        m_tabs->addTab(page, fTabIcon(tab), fText(tab.label));
    }
    auto* strip = new QWidget(this);
    addWindowRows(*strip, m_controls);
    layout->addWidget(strip);
}

QFont fDesignedPrefsFont() {
    QFont font;
    if (const SettingKey* key = fFindSettingKey(QLatin1String(KEY_PREFS_FONT));
        key && key->defaultValue) {
        font.setFamily(QString::fromUtf8(key->defaultValue));
    }
    font.setPointSize(DESIGNED_FONT_POINTS);
    return font;
}

} // namespace bench
