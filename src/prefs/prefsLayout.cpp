// The layout pass of the preferences window and switching between its tabs.
#include "prefs/planetPrefs.h"
#include "prefs/prefsControlBuilder.h"
#include "prefs/prefsKeyboard.h"
#include "prefs/prefsResize.h"
#include "prefs/prefsTabs.h"
#include "settings/globals.h"
#include "settings/iniFile.h"
#include "settings/settingsKeyNames.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr const char* WHERE = "Form planetPrefs";
// All lengths here are in twips. 240 is the left margin of every page and also the space added to
// the right of the About button.
constexpr qint32 MARGIN = 240;
constexpr qint32 WINDOW_EXTRA = 75;
constexpr qint32 COVER_FROM_RIGHT = 690;
constexpr qint32 BUTTON_GAP = 50;

// Reads the control's pixel geometry and converts each field to twips, using the X scale for left
// and width and the Y scale for top and height.
TwipsRect fTwipsOf(const QWidget& control) {
    const QRect px = control.geometry();
    return {fPixelsToTwipsX(px.x()), fPixelsToTwipsY(px.y()), fPixelsToTwipsX(px.width()),
            fPixelsToTwipsY(px.height())};
}

// A frame told its shape again repaints and measures itself again all the
// same: a tab switch changes two of the eight.
void setBorder(QWidget& button, bool bordered) {
    // The cast is unchecked, so every caller passes a control fetched as a QFrame.
    auto& frame = static_cast<QFrame&>(button);
    const QFrame::Shape shape = bordered ? QFrame::Box : QFrame::NoFrame;
    if (frame.frameShape() != shape) {
        frame.setFrameShape(shape);
    }
}
} // namespace

// The About tab button's right edge drives the whole layout. Every page spans from MARGIN to that
// edge, the scrollbar cover starts 690 twips left of it, and the window is that edge plus 240 plus
// 75 wide. For example, an edge of 9000 gives pages 8760 wide and a window 9315 wide. All tab
// buttons are set to TAB_BUTTON_TOP. Only the first tab's page is shown and bordered. Cancel is
// right-aligned to fraWindow, Save sits 50 twips to its left, and Help sits at the margin.
void PlanetPrefs::positionPrefsFramesButtons() {
    guardProc("positionPrefsFramesButtons", WHERE, [this] {
        PrefsControls& c = controls();
        const PrefsTab& about = fAboutTab();
        const TwipsRect aboutButton = fTwipsOf(c.get<QFrame>(fControlName(about.button)));
        const qint32 rightEdge = aboutButton.left + aboutButton.width;
        const qint32 pageWidth = rightEdge - MARGIN;
        QWidget& cover = c.get<QFrame>(QStringLiteral("fraScrollbarCover"));
        TwipsRect coverAt = fTwipsOf(cover);
        coverAt.left = rightEdge - COVER_FROM_RIGHT;
        setTwipsGeometry(cover, coverAt);
        setWidth(rightEdge + MARGIN + WINDOW_EXTRA);
        for (const PrefsTab& tab : prefsTabs()) {
            QWidget& button = c.get<QFrame>(fControlName(tab.button));
            TwipsRect buttonAt = fTwipsOf(button);
            buttonAt.top = TAB_BUTTON_TOP;
            setTwipsGeometry(button, buttonAt);
            const TwipsRect pageAt = fTwipsOf(c.get<QGroupBox>(fControlName(tab.page)));
            // Each page keeps its own height; only its left, top and width are set.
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
    });
}

// Without resizing, each page gets the fixed pageHeight from its tab entry. With resizing, every
// page takes the About page's width and height, and SaveSizes then records them.
void PlanetPrefs::setframeHeights() {
    guardProc("setframeHeights", WHERE, [this] {
        PrefsControls& c = controls();
        if (!prefsResizingEnabled) {
            for (const PrefsTab& tab : prefsTabs()) {
                TwipsRect at = fTwipsOf(c.get<QGroupBox>(fControlName(tab.page)));
                at.height = tab.pageHeight;
                setPageTwips(c, fControlName(tab.page), at);
            }
            return;
        }
        const TwipsRect about = fTwipsOf(c.get<QGroupBox>(fControlName(fAboutTab().page)));
        for (const PrefsTab& tab : prefsTabs()) {
            TwipsRect at = fTwipsOf(c.get<QGroupBox>(fControlName(tab.page)));
            at.width = about.width;
            at.height = about.height;
            setPageTwips(c, fControlName(tab.page), at);
        }
        SaveSizes(*this);
    });
}

// Hides every page and removes the border from every tab button, leaving no tab shown as selected.
void PlanetPrefs::clearBorderStyle() {
    guardProc("clearBorderStyle", WHERE, [this] {
        for (const PrefsTab& tab : prefsTabs()) {
            controls().get<QGroupBox>(fControlName(tab.page)).setVisible(false);
            setBorder(controls().get<QFrame>(fControlName(tab.button)), false);
        }
    });
}

// Goes through showLastTabOrder and opens each tab whose key equals gblLastSelectedTab. If none
// matches, no tab is opened.
void PlanetPrefs::showLastTab() {
    guardProc("showLastTab", WHERE, [this] {
        for (const char* key : showLastTabOrder()) {
            if (gblLastSelectedTab == QLatin1String(key)) {
                picButtonMouseUpEvent(*fFindPrefsTab(key));
            }
        }
    });
}

// Moves the five bottom-row controls to the same top, keeping their left, width and height. find's
// result is dereferenced, so each named control must exist.
void PlanetPrefs::placeButtonRow(qint32 top) {
    PrefsControls& c = controls();
    for (const char* name :
         {"btnSave", "btnCancel", "btnHelp", "lblAsterix", "chkEnableResizing"}) {
        QWidget& control = *c.find(QString::fromUtf8(name));
        TwipsRect at = fTwipsOf(control);
        at.top = top;
        setTwipsGeometry(control, at);
    }
}

// Acts only when resizing is off. It fits the window height to the Help button using the frame and
// inner sizes and keeps that height in prefsFittedHeight. With resizing on, the height is left
// alone.
void PlanetPrefs::fitHeightToButtonRow() {
    const FrameTwips frame = fFrameTwips(Width(), ScaleWidth(), Height(), ScaleHeight());
    const TwipsRect help = fTwipsOf(controls().get<QPushButton>(QStringLiteral("btnHelp")));
    if (!prefsResizingEnabled) {
        prefsFittedHeight = fFittedHeight(help.top, help.height, frame);
        setHeight(prefsFittedHeight);
    }
}

void PlanetPrefs::picButtonMouseUpEvent(const PrefsTab& tab) {
    guardProc("picButtonMouseUpEvent", WHERE, [&] {
        PrefsControls& c = controls();
        // Swaps the pressed image for the normal one on this tab's button.
        c.get<QLabel>(fControlName(tab.imageClicked)).setVisible(false);
        c.get<QLabel>(fControlName(tab.image)).setVisible(true);
        // The button row moves with the page; nothing is drawn before this
        // returns, so it is moved where it stands instead of being hidden
        // and shown again, which would hand its focus on and take every
        // button through a hide and a show.
        clearBorderStyle();
        // The chosen tab is written to the settings file at once, so showLastTab can reopen it on
        // a later load.
        gblLastSelectedTab = fControlName(tab.key);
        sPutINISetting(PLANET_SECTION, QLatin1String(KEY_LAST_SELECTED_TAB), gblLastSelectedTab,
                       gblSettingsFile);
        QGroupBox& page = c.get<QGroupBox>(fControlName(tab.page));
        page.setVisible(true);
        setBorder(c.get<QFrame>(fControlName(tab.button)), true);
        const TwipsRect pageAt = fTwipsOf(page);
        // The row is placed under the page now shown, at fButtonRowTop, and the window height is
        // then fitted to it.
        placeButtonRow(fButtonRowTop(pageAt.top, pageAt.height));
        fitHeightToButtonRow();
        // The About tab is recognised by address, so tab must be the entry from the tab table, not
        // a copy. That tab shows chkEnableResizing in place of lblAsterix.
        const bool about = &tab == &fAboutTab();
        c.get<QLabel>(QStringLiteral("lblAsterix")).setVisible(!about);
        c.get<QCheckBox>(QStringLiteral("chkEnableResizing")).setVisible(about);
        focusTabRow(*this, tab);
    });
}
