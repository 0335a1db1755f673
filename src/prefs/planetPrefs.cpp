/*
 * Builds and runs the preferences window. The constructor lays out the tab buttons, the hidden
 * pages with their rows and the window-level rows, then wires the popup menu, handlers, keyboard
 * and help. Form_Load resets state and fills, themes and places the window. Form_Unload stops the
 * timers and writes the position. Each PrefsHolder constructs one window and runs Form_Load on it;
 * unloadPrefsForm runs Form_Unload before SingleInstance drops the holder, whose deleter hides the
 * window and defers its deletion. Presses on tab pictures are filtered here: a press shows the
 * pressed picture and a release selects the tab.
 */
#include "prefs/planetPrefs.h"

#include "platform/services.h"
#include "prefs/prefsControlBuilder.h"
#include "prefs/prefsHandlers.h"
#include "prefs/prefsKeyboard.h"
#include "prefs/prefsLoad.h"
#include "prefs/prefsPopupMenu.h"
#include "prefs/prefsScreenFit.h"
#include "prefs/prefsTabButton.h"
#include "prefs/prefsTabs.h"
#include "prefs/prefsTheme.h"
#include "prefs/prefsTooltips.h"
#include "prefs/windowLevelNote.h"
#include "settings/globals.h"
#include "util/errorReport.h"
#include "util/programHooks.h"
#include "util/singleInstance.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPushButton>

namespace {
// The location given with every error that guardProc and guardStep report from this window.
constexpr const char* WHERE = "Form planetPrefs";
constexpr qint32 TAB_LABEL_TOP = 840;
constexpr qint32 DESIGNED_PAGE_WIDTH = 8430;
constexpr qint32 DESIGNED_WIDTH = PREFS_DESIGNED_WIDTH;
constexpr qint32 DESIGNED_HEIGHT = 5282; // fitted to the General page
constexpr int DESIGNED_FONT_POINTS = 8;
constexpr double TAB_CAPTION_POINTS = 7.5;

// Deleted once the event that unloads the window (its own close box, a click
// on its Close button) has returned.
struct PrefsHolder {
    // The unique_ptr's deleter. Hiding makes the window vanish at once, while deleteLater frees it
    // only back in the event loop.
    struct DeleteLater {
        void operator()(PlanetPrefs* window) const {
            window->hide();
            window->deleteLater();
        }
    };
    // Form_Load runs right after construction, so every new holder contains a loaded window.
    PrefsHolder() : window(new PlanetPrefs) { window->Form_Load(); }
    std::unique_ptr<PlanetPrefs, DeleteLater> window;
};
} // namespace

PlanetPrefs::PlanetPrefs()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("planetPrefs"));
    setWindowTitle(QStringLiteral("Ovra Preferences"));
    // Closing never deletes the window; only the holder's deleter does.
    setAttribute(Qt::WA_DeleteOnClose, false);
    QFont designed = font();
    designed.setPointSize(DESIGNED_FONT_POINTS);
    setFont(designed);
    // The designed size in twips, converted to pixels on each axis.
    resizePrefsInner(*this, fTwipsToPixelsX(DESIGNED_WIDTH), fTwipsToPixelsY(DESIGNED_HEIGHT));
    platform::services().desktopWindows->setDialogType(this);
    // The pages' controls exist before the window-level rows and the note are built, and every
    // control exists before handlers, keys and help are connected. A failure is reported under
    // "Form_Initialize".
    guardProc("Form_Initialize", WHERE, [this] {
        buildTabButtons();
        buildPages();
        buildPrefsRows(windowLevelRows(), *this, m_controls);
        noteWindowLevelSupport(m_controls);
        m_popup = buildPrefsPopupMenu(*this);
        connectPrefsHandlers(*this);
        installPrefsKeyboard(*this);
        watchRightClicks(*this);
        watchPrefsHelp(*this);
    });
    // Runs positionTimer_Timer on each tick once Form_Load has enabled the timer.
    positionTimer.Timer = [this] { positionTimer_Timer(); };
}

// Stops both timers so that no tick reaches a window being destroyed, then frees the popup menu.
PlanetPrefs::~PlanetPrefs() {
    positionTimer.setEnabled(false);
    themeTimer.setEnabled(false);
    delete m_popup;
}

void PlanetPrefs::buildTabButtons() {
    for (const PrefsTab& tab : prefsTabs()) {
        auto* button = new PrefsTabButton(tab, this);
        button->setObjectName(fControlName(tab.button));
        button->setFrameShape(QFrame::NoFrame);
        setTwipsGeometry(*button,
                         {tab.buttonLeft, TAB_BUTTON_TOP, tab.buttonWidth, TAB_BUTTON_HEIGHT});
        m_controls.add(button);
        // The pressed picture lies over the normal one, both showing.
        for (const char* name : {tab.image, tab.imageClicked}) {
            auto* image = new QLabel(button);
            image->setObjectName(fControlName(name));
            image->setScaledContents(true);
            setTwipsGeometry(*image, {tab.iconLeft, tab.iconTop, TAB_ICON_SIZE, TAB_ICON_SIZE});
            // Presses on either picture reach eventFilter, which decides from the object name
            // which tab was hit.
            image->installEventFilter(this);
            m_controls.add(image);
        }
        auto* label = new QLabel(fControlName(tab.label), button);
        // The label name is the page name with its first three characters swapped for "lbl".
        // Example: fraGeneral gives lblGeneral.
        label->setObjectName(QStringLiteral("lbl") + fControlName(tab.page).mid(3));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // "Development" must fit its button, border included.
        QFont caption = label->font();
        caption.setPointSizeF(TAB_CAPTION_POINTS);
        label->setFont(caption);
        // Spans the whole button width, centred, 840 twips down, below the icon.
        setTwipsGeometry(*label, {0, TAB_LABEL_TOP, tab.buttonWidth, LINE_HEIGHT});
        m_controls.add(label);
    }
}

void PlanetPrefs::buildPages() {
    for (const PrefsTab& tab : prefsTabs()) {
        auto* page = new QGroupBox(fControlName(tab.pageCaption), this);
        page->setObjectName(fControlName(tab.page));
        // Every page starts hidden; showLastTab in Form_Load chooses which one shows.
        page->setVisible(false);
        m_controls.add(page);
        QWidget* rowsIn = page;
        // With an inner frame, the rows go into the borderless frame rather than straight into the
        // group box.
        if (tab.innerFrame) {
            auto* inner = new QFrame(page);
            inner->setObjectName(fControlName(tab.page) + QStringLiteral("Inner"));
            inner->setFrameShape(QFrame::NoFrame);
            m_controls.add(inner);
            rowsIn = inner;
        }
        // Every page shares the same left, top and width; only the height comes from the tab.
        setPageTwips(m_controls, fControlName(tab.page),
                     {PAGE_LEFT, PAGE_TOP, DESIGNED_PAGE_WIDTH, tab.pageHeight});
        buildPrefsRows(tab.rows(), *rowsIn, m_controls);
    }
}

void PlanetPrefs::Form_Load() {
    guardProc("Form_Load", WHERE, [this] {
        // Resets the sizing and position state each time a window is loaded.
        prefsResizingEnabled = false;
        prefsFittedHeight = 0;
        prefsIconSize = DESIGNED_ICON_SIZE;
        gblFormXPos.clear();
        gblFormYPos.clear();
        prefsLoaded = true;
        // Save starts disabled; a change to a control is what enables it.
        m_controls.get<QPushButton>(QStringLiteral("btnSave")).setEnabled(false);
        readPrefsPosition();
        setframeHeights();
        setPrefsTooltips(*this);
        populatePrefsComboBoxes(*this);
        adjustPrefsControls(*this);
        adjustPrefsTheme(*this);
        positionPrefsFramesButtons();
        showLastTab();
        loadPrefsAboutText();
        // Started last, after everything it acts on has been set up.
        positionTimer.setEnabled(true);
    });
}

void PlanetPrefs::Form_Unload() {
    guardProc("Form_Unload", WHERE, [this] {
        prefsLoaded = false;
        positionTimer.setEnabled(false);
        themeTimer.setEnabled(false);
        writePrefsPosition();
        DestroyToolTip();
    });
}

void PlanetPrefs::btnCancel_Click() {
    guardProc("btnCancel_Click", WHERE, [this] {
        m_controls.get<QPushButton>(QStringLiteral("btnSave")).setEnabled(false);
        themeTimer.setEnabled(false);
        unloadPrefsForm();
    });
}

bool PlanetPrefs::IsVisible() const {
    // Stays false when the step fails. It is true only while loaded, in the zero window state and
    // shown.
    bool visible = false;
    guardStep("IsVisible", WHERE,
              [&] { visible = prefsLoaded && WindowState() == 0 && isVisible(); });
    return visible;
}

void PlanetPrefs::showAndFocus() {
    // Fitted before it is mapped as well: a window manager answers the map
    // with the size the window was mapped at, and that answer may come after
    // a fit made once it was shown.
    fitPrefsToScreen(*this);
    show();
    fitPrefsToScreen(*this);
    raise();
    activateWindow();
    focusSelectedTab(*this);
}

void PlanetPrefs::popupPrefsMenu(const QPoint& globalPos) {
    if (m_popup) {
        m_popup->popup(globalPos);
    }
}

// Matches the normal or the pressed picture of any tab; any other object gives nullptr.
const PrefsTab* PlanetPrefs::fTabOfImage(const QObject* image) const {
    for (const PrefsTab& tab : prefsTabs()) {
        if (image->objectName() == fControlName(tab.image) ||
            image->objectName() == fControlName(tab.imageClicked)) {
            return &tab;
        }
    }
    return nullptr;
}

void PlanetPrefs::tabImagePressed(const PrefsTab& tab) {
    // The pressed picture is laid over the normal one, which stays showing
    // beneath it: hiding the label that took the press would end Qt's implicit
    // grab, and the release that selects the tab would go nowhere.
    auto& pressed = m_controls.get<QLabel>(fControlName(tab.imageClicked));
    pressed.raise();
    pressed.setVisible(true);
}

bool PlanetPrefs::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    // Only mouse presses and releases are tested against the tab pictures. All other events go to
    // the right-click check and then to QWidget.
    const PrefsTab* tab = press || release ? fTabOfImage(watched) : nullptr;
    if (!tab) {
        return fRightClickOpensMenu(*this, watched, event) || QWidget::eventFilter(watched, event);
    }
    // Non-left presses and releases on a tab picture are consumed here, so they never reach
    // fRightClickOpensMenu.
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) {
        return true;
    }
    if (press) {
        tabImagePressed(*tab);
    } else {
        // The release selects the tab. A refit follows because pages differ in height, for example
        // General at 3422 and About at 8580 twips.
        picButtonMouseUpEvent(*tab);
        if (isVisible()) {
            fitPrefsToScreen(*this);
        }
    }
    return true;
}

void PlanetPrefs::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        popupPrefsMenu(event->globalPosition().toPoint());
        return;
    }
    QWidget::mousePressEvent(event);
}

void PlanetPrefs::closeEvent(QCloseEvent* event) {
    // Accepts the close, then unloads through the same path as the Cancel button.
    event->accept();
    unloadPrefsForm();
}

void PlanetPrefs::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize(*this);
}

// The frame a window manager adds becomes known only once it has framed the
// window, which it reports with a move; the designed size includes the frame,
// and the size hints keep any resize from coming that would correct it.
void PlanetPrefs::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Example: an outer frame of 1000 by 700 around a 990 by 670 client gives a frame of 10 by 30.
    // Work is redone only when this size changes.
    const QSize frame = frameGeometry().size() - size();
    if (frame != m_knownFrame) {
        m_knownFrame = frame;
        Form_Resize(*this);
        if (isVisible()) {
            refitFramedPrefs(*this);
        }
    }
}

// The window of the single held PrefsHolder.
PlanetPrefs& prefsForm() {
    return *SingleInstance<PrefsHolder>::get().window;
}

bool prefsFormLoaded() {
    return SingleInstance<PrefsHolder>::loaded();
}

// Does nothing when no instance is held. Otherwise Form_Unload runs while the window is still
// alive, before the holder is dropped.
void unloadPrefsForm() {
    if (!prefsFormLoaded()) {
        return;
    }
    prefsForm().Form_Unload();
    SingleInstance<PrefsHolder>::unload();
}
