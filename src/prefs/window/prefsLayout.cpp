/*
 * Positions the preferences window's tab buttons, pages and Help / Save / Close row in twips. Each
 * control's pixel geometry is read through fTwipsOf and written back with setTwipsGeometry or
 * setPageTwips. The page width and the scroll-bar cover are both measured from the About tab
 * button's right edge. showTabPage switches pages: it hides every page and unborders every button,
 * stores the tab in the settings file, then shows one page, borders its button and moves the
 * button row under it.
 */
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
#include <initializer_list>

namespace {
// The left inset of the pages and the Help button; it is also subtracted from the About button's
// right edge to get the page width.
constexpr qint32 MARGIN = 240;
constexpr qint32 WINDOW_EXTRA = 75;
constexpr qint32 COVER_FROM_RIGHT = 690;
constexpr qint32 BUTTON_GAP = 50;

// A frame told its shape again repaints and measures itself again all the
// same: a tab switch changes two of the eight.
void setBorder(QWidget& button, bool bordered) {
    // Assumes every tab button is a QFrame.
    auto& frame = static_cast<QFrame&>(button);
    const QFrame::Shape shape = bordered ? QFrame::Box : QFrame::NoFrame;
    if (frame.frameShape() != shape) {
        frame.setFrameShape(shape);
    }
}

QFrame& fButton(const PrefsControls& c, const PrefsTab& tab) {
    return fObject(c.ofTab(tab).button);
}

QGroupBox& fPage(const PrefsControls& c, const PrefsTab& tab) {
    return fObject(c.ofTab(tab).page);
}

qint32 fAboutButtonRightEdge(PrefsControls& c) {
    const TwipsRect aboutButton = fTwipsOf(fButton(c, fAboutTab()));
    return aboutButton.left + aboutButton.width;
}

void clearBorderStyle(PrefsControls& c) {
    for (const PrefsTab& tab : prefsTabs()) {
        fPage(c, tab).setVisible(false);
        setBorder(fButton(c, tab), false);
    }
}

void placeButtonRow(PrefsControls& c, qint32 top) {
    const PrefsUi& ui = c.ui;
    for (QWidget* control : std::initializer_list<QWidget*>{ui.btnSave, ui.btnCancel, ui.btnHelp,
                                                            ui.lblAsterix, ui.chkEnableResizing}) {
        TwipsRect at = fTwipsOf(*control);
        at.top = top;
        setTwipsGeometry(*control, at);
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
    QWidget& cover = *c.ui.fraScrollbarCover;
    TwipsRect coverAt = fTwipsOf(cover);
    // Example: with the About button's right edge at 8000 twips, the cover's left goes to 7310 and
    // the returned window width is 8000 + 240 + 75 = 8315.
    coverAt.left = rightEdge - COVER_FROM_RIGHT;
    setTwipsGeometry(cover, coverAt);
    return rightEdge + MARGIN + WINDOW_EXTRA;
}

void layOutTabsAndButtons(PrefsControls& c) {
    // Example: a right edge of 8000 gives pages 7760 wide; starting at MARGIN 240, they end at
    // 8000, level with the About button's right edge.
    const qint32 pageWidth = fAboutButtonRightEdge(c) - MARGIN;
    for (const PrefsTab& tab : prefsTabs()) {
        QWidget& button = fButton(c, tab);
        TwipsRect buttonAt = fTwipsOf(button);
        buttonAt.top = TAB_BUTTON_TOP;
        setTwipsGeometry(button, buttonAt);
        const TwipsRect pageAt = fTwipsOf(fPage(c, tab));
        setPageTwips(c.ofTab(tab), {MARGIN, PAGE_TOP, pageWidth, pageAt.height});
        // Tabs are compared by key, so only the first tab in prefsTabs() starts visible and
        // bordered.
        fPage(c, tab).setVisible(tab.key == prefsTabs().front().key);
        setBorder(button, tab.key == prefsTabs().front().key);
    }
    const TwipsRect window = fTwipsOf(*c.ui.fraWindow);
    QWidget& cancel = *c.ui.btnCancel;
    QWidget& save = *c.ui.btnSave;
    QWidget& help = *c.ui.btnHelp;
    TwipsRect cancelAt = fTwipsOf(cancel);
    // Close's right edge is aligned with fraWindow's right edge. Example: a window at 0 that is
    // 9000 wide and a Close button 1200 wide put Close at 7800; a Save button 1200 wide then goes
    // to 7800 - 1200 - 50 = 6550.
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
        TwipsRect at = fTwipsOf(fPage(c, tab));
        // Only the height changes, to the tab's designed pageHeight; the left, top and width stay
        // as they were.
        at.height = tab.pageHeight;
        setPageTwips(c.ofTab(tab), at);
    }
}

void setPagesToAboutSize(PrefsControls& c) {
    // The About page is measured once before the loop, so resizing it to its own size leaves it
    // unchanged.
    const TwipsRect about = fTwipsOf(fPage(c, fAboutTab()));
    for (const PrefsTab& tab : prefsTabs()) {
        TwipsRect at = fTwipsOf(fPage(c, tab));
        at.width = about.width;
        at.height = about.height;
        setPageTwips(c.ofTab(tab), at);
    }
}

void showTabPage(PrefsControls& c, const PrefsTab& tab) {
    // Swaps the tab's pressed image back for its normal one.
    fObject(c.ofTab(tab).imageClicked).setVisible(false);
    fObject(c.ofTab(tab).image).setVisible(true);
    // The button row moves with the page; nothing is drawn before this
    // returns, so it is moved where it stands instead of being hidden and
    // shown again, which would hand its focus on and take every button
    // through a hide and a show.
    clearBorderStyle(c);
    // The setting is written to the settings file on every switch, not only when the window
    // closes.
    gblLastSelectedTab = fControlName(tab.key);
    sPutINISetting(PLANET_SECTION, QLatin1String(KEY_LAST_SELECTED_TAB), gblLastSelectedTab,
                   gblSettingsFile);
    QGroupBox& page = fPage(c, tab);
    page.setVisible(true);
    setBorder(fButton(c, tab), true);
    const TwipsRect pageAt = fTwipsOf(page);
    // The row's top comes from the shown page's top and height, so it follows pages of different
    // heights.
    placeButtonRow(c, fButtonRowTop(pageAt.top, pageAt.height));
}
