// Where the preferences window is, in twips, and keeping that in the settings.
#include "prefs/planetPrefs.h"
#include "prefs/prefsResize.h"
#include "prefs/prefsTwips.h"
#include "settings/globals.h"
#include "settings/iniFile.h"
#include "settings/settingNumbers.h"
#include "settings/settingsKeyNames.h"
#include "util/numberText.h"

namespace {
constexpr int NORMAL = 0;
constexpr int MINIMISED = 1;
constexpr int MAXIMISED = 2;

// A stored edge; far-off values are pulled into the range a window can take
// before they become integers (a stored "1e40" must not be undefined).
qint32 fStoredEdge(const QString& text) {
    constexpr double LIMIT = 1.0e9;
    return fRoundLong(qBound(-LIMIT, fSettingNumber(text), LIMIT));
}

// A shown window hears of a new size through its resize event at once; a hidden
// one would hear only when shown, after it has been placed by its old size. It
// is told at once as well.
void resizeInner(PlanetPrefs& form, int width, int height) {
    const QSize before = form.size();
    resizePrefsInner(form, width, height);
    if (!form.isVisible() && form.size() != before) {
        Form_Resize(form);
    }
}
} // namespace

qint32 PlanetPrefs::Left() const {
    return fPixelsToTwipsX(frameGeometry().x());
}

qint32 PlanetPrefs::Top() const {
    return fPixelsToTwipsY(frameGeometry().y());
}

qint32 PlanetPrefs::Width() const {
    return fPixelsToTwipsX(frameGeometry().width());
}

qint32 PlanetPrefs::Height() const {
    return fPixelsToTwipsY(frameGeometry().height());
}

qint32 PlanetPrefs::ScaleWidth() const {
    return fPixelsToTwipsX(width());
}

qint32 PlanetPrefs::ScaleHeight() const {
    return fPixelsToTwipsY(height());
}

void PlanetPrefs::setLeft(qint32 twips) {
    move(fTwipsToPixelsX(twips), frameGeometry().y());
}

void PlanetPrefs::setTop(qint32 twips) {
    move(frameGeometry().x(), fTwipsToPixelsY(twips));
}

// The frame the window manager adds stays as it is: the inner area takes the rest.
void PlanetPrefs::setWidth(qint32 twips) {
    const int frame = frameGeometry().width() - width();
    resizeInner(*this, qMax(1, fTwipsToPixelsX(twips) - frame), height());
}

void PlanetPrefs::setHeight(qint32 twips) {
    const int frame = frameGeometry().height() - height();
    resizeInner(*this, width(), qMax(1, fTwipsToPixelsY(twips) - frame));
}

int PlanetPrefs::WindowState() const {
    if (isMinimized()) {
        return MINIMISED;
    }
    return isMaximized() ? MAXIMISED : NORMAL;
}

void PlanetPrefs::setWindowState(int state) {
    Qt::WindowStates states = windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state == MINIMISED) {
        states |= Qt::WindowMinimized;
    } else if (state == MAXIMISED) {
        states |= Qt::WindowMaximized;
    }
    QWidget::setWindowState(states);
}

void PlanetPrefs::readPrefsPosition() {
    guardProc("readPrefsPosition", "Module Module1", [this] {
        gblFormXPos =
            fGetINISetting(PLANET_SECTION, QLatin1String(KEY_FORM_X_POS), gblSettingsFile);
        gblFormYPos =
            fGetINISetting(PLANET_SECTION, QLatin1String(KEY_FORM_Y_POS), gblSettingsFile);
        setLeft(gblFormXPos.isEmpty() ? fCentredEdge(gblScreenWidthTwips, Width())
                                      : fStoredEdge(gblFormXPos));
        setTop(gblFormYPos.isEmpty() ? fCentredEdge(gblScreenHeightTwips, Height())
                                     : fStoredEdge(gblFormYPos));
    });
}

void PlanetPrefs::writePrefsPosition() {
    guardProc("writePrefsPosition", "Form planetPrefs", [this] {
        if (WindowState() != NORMAL) {
            return;
        }
        gblFormXPos = QString::number(Left());
        gblFormYPos = QString::number(Top());
        sPutINISetting(PLANET_SECTION, QLatin1String(KEY_FORM_X_POS), gblFormXPos, gblSettingsFile);
        sPutINISetting(PLANET_SECTION, QLatin1String(KEY_FORM_Y_POS), gblFormYPos, gblSettingsFile);
    });
}

void PlanetPrefs::positionTimer_Timer() {
    writePrefsPosition();
}
