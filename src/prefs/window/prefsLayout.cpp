#include "prefs/window/prefsLayout.h"

#include "prefs/model/prefsControls.h"
#include "prefs/pages/prefsControlBuilder.h"
#include "prefs/pages/prefsTabs.h"
#include "settings/globals.h"
#include "settings/iniFile.h"
#include "settings/settingsKeyNames.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr qint32 MARGIN = 240;
constexpr qint32 WINDOW_EXTRA = 75;
constexpr qint32 COVER_FROM_RIGHT = 690;
constexpr qint32 BUTTON_GAP = 50;

// A frame told its shape again repaints and measures itself again all the
// same: a tab switch changes two of the eight.
void setBorder(QWidget& button, bool bordered) {
    auto& frame = static_cast<QFrame&>(button);
    const QFrame::Shape shape = bordered ? QFrame::Box : QFrame::NoFrame;
    if (frame.frameShape() != shape) {
        frame.setFrameShape(shape);
    }
}

qint32 fAboutButtonRightEdge(PrefsControls& c) {
    const TwipsRect aboutButton = fTwipsOf(c.get<QFrame>(fControlName(fAboutTab().button)));
    return aboutButton.left + aboutButton.width;
}

void clearBorderStyle(PrefsControls& c) {
    for (const PrefsTab& tab : prefsTabs()) {
        c.get<QGroupBox>(fControlName(tab.page)).setVisible(false);
        setBorder(c.get<QFrame>(fControlName(tab.button)), false);
    }
}

void placeButtonRow(PrefsControls& c, qint32 top) {
    for (const char* name :
         {"btnSave", "btnCancel", "btnHelp", "lblAsterix", "chkEnableResizing"}) {
        QWidget& control = *c.find(QString::fromUtf8(name));
        TwipsRect at = fTwipsOf(control);
        at.top = top;
        setTwipsGeometry(control, at);
    }
}
} // namespace

TwipsRect fTwipsOf(const QWidget& control) {
    const QRect px = control.geometry();
    return {fPixelsToTwipsX(px.x()), fPixelsToTwipsY(px.y()), fPixelsToTwipsX(px.width()),
            fPixelsToTwipsY(px.height())};
}

qint32 placeScrollbarCover(PrefsControls& c) {
    const qint32 rightEdge = fAboutButtonRightEdge(c);
    QWidget& cover = c.get<QFrame>(QStringLiteral("fraScrollbarCover"));
    TwipsRect coverAt = fTwipsOf(cover);
    coverAt.left = rightEdge - COVER_FROM_RIGHT;
    setTwipsGeometry(cover, coverAt);
    return rightEdge + MARGIN + WINDOW_EXTRA;
}

void layOutTabsAndButtons(PrefsControls& c) {
    const qint32 pageWidth = fAboutButtonRightEdge(c) - MARGIN;
    for (const PrefsTab& tab : prefsTabs()) {
        QWidget& button = c.get<QFrame>(fControlName(tab.button));
        TwipsRect buttonAt = fTwipsOf(button);
        buttonAt.top = TAB_BUTTON_TOP;
        setTwipsGeometry(button, buttonAt);
        const TwipsRect pageAt = fTwipsOf(c.get<QGroupBox>(fControlName(tab.page)));
        setPageTwips(c, fControlName(tab.page), {MARGIN, PAGE_TOP, pageWidth, pageAt.height});
        c.get<QGroupBox>(fControlName(tab.page)).setVisible(tab.key == prefsTabs().front().key);
        setBorder(button, tab.key == prefsTabs().front().key);
    }
    const TwipsRect window = fTwipsOf(c.get<QGroupBox>(QStringLiteral("fraWindow")));
    QWidget& cancel = c.get<QPushButton>(QStringLiteral("btnCancel"));
    QWidget& save = c.get<QPushButton>(QStringLiteral("btnSave"));
    QWidget& help = c.get<QPushButton>(QStringLiteral("btnHelp"));
    TwipsRect cancelAt = fTwipsOf(cancel);
    cancelAt.left = window.left + window.width - cancelAt.width;
    setTwipsGeometry(cancel, cancelAt);
    TwipsRect saveAt = fTwipsOf(save);
    saveAt.left = cancelAt.left - saveAt.width - BUTTON_GAP;
    setTwipsGeometry(save, saveAt);
    TwipsRect helpAt = fTwipsOf(help);
    helpAt.left = MARGIN;
    setTwipsGeometry(help, helpAt);
}

void setDesignedPageHeights(PrefsControls& c) {
    for (const PrefsTab& tab : prefsTabs()) {
        TwipsRect at = fTwipsOf(c.get<QGroupBox>(fControlName(tab.page)));
        at.height = tab.pageHeight;
        setPageTwips(c, fControlName(tab.page), at);
    }
}

void setPagesToAboutSize(PrefsControls& c) {
    const TwipsRect about = fTwipsOf(c.get<QGroupBox>(fControlName(fAboutTab().page)));
    for (const PrefsTab& tab : prefsTabs()) {
        TwipsRect at = fTwipsOf(c.get<QGroupBox>(fControlName(tab.page)));
        at.width = about.width;
        at.height = about.height;
        setPageTwips(c, fControlName(tab.page), at);
    }
}

void showTabPage(PrefsControls& c, const PrefsTab& tab) {
    c.get<QLabel>(fControlName(tab.imageClicked)).setVisible(false);
    c.get<QLabel>(fControlName(tab.image)).setVisible(true);
    // The button row moves with the page; nothing is drawn before this
    // returns, so it is moved where it stands instead of being hidden and
    // shown again, which would hand its focus on and take every button
    // through a hide and a show.
    clearBorderStyle(c);
    gblLastSelectedTab = fControlName(tab.key);
    sPutINISetting(PLANET_SECTION, QLatin1String(KEY_LAST_SELECTED_TAB), gblLastSelectedTab,
                   gblSettingsFile);
    QGroupBox& page = c.get<QGroupBox>(fControlName(tab.page));
    page.setVisible(true);
    setBorder(c.get<QFrame>(fControlName(tab.button)), true);
    const TwipsRect pageAt = fTwipsOf(page);
    placeButtonRow(c, fButtonRowTop(pageAt.top, pageAt.height));
}
