#include "prefs/window/planetPrefs.h"

#include "platform/services.h"
#include "prefs/help/prefsTooltips.h"
#include "prefs/look/prefsResize.h"
#include "prefs/look/prefsTheme.h"
#include "prefs/model/prefsControlKinds.h"
#include "prefs/model/prefsTwips.h"
#include "prefs/pages/prefsControlBuilder.h"
#include "prefs/pages/prefsPages.h"
#include "prefs/pages/prefsTabs.h"
#include "prefs/pages/prefsUiFill.h"
#include "prefs/pages/windowLevelNote.h"
#include "prefs/values/adjustPrefsControls.h"
#include "prefs/values/connectPrefsHandlers.h"
#include "prefs/values/loadPrefsAboutText.h"
#include "prefs/values/prefsComboBoxes.h"
#include "prefs/values/prefsSave.h"
#include "prefs/window/prefsKeyboard.h"
#include "prefs/window/prefsLayout.h"
#include "prefs/window/prefsPopupMenu.h"
#include "prefs/window/prefsScreenFit.h"
#include "prefs/window/prefsTabAccessible.h"
#include "prefs/window/prefsTabButton.h"
#include "settings/globals.h"
#include "settings/iniFile.h"
#include "settings/settingNumbers.h"
#include "settings/settingsKeyNames.h"
#include "util/errorReport.h"
#include "util/numberText.h"
#include "util/programHooks.h"
#include "util/singleInstance.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPushButton>
#include <QWindow>

namespace {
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
    struct DeleteLater {
        void operator()(PlanetPrefs* window) const {
            window->hide();
            window->deleteLater();
        }
    };
    PrefsHolder() : window(new PlanetPrefs) { window->Form_Load(); }
    std::unique_ptr<PlanetPrefs, DeleteLater> window;
};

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

PlanetPrefs::PlanetPrefs()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("planetPrefs"));
    setWindowTitle(QStringLiteral("Ovra Preferences"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    QFont designed = font();
    designed.setPointSize(DESIGNED_FONT_POINTS);
    setFont(designed);
    resizePrefsInner(*this, fTwipsToPixelsX(DESIGNED_WIDTH), fTwipsToPixelsY(DESIGNED_HEIGHT));
    platform::services().desktopWindows->setDialogType(this);
    m_controls.tables = {.tabs = prefsTabs(), .rows = fAllPrefsRows()};
    m_controls.closeWindow = [this] { btnCancel_Click(); };
    m_controls.setCornerResizing = [this](bool on) { setCornerResizing(*this, on); };
    guardProc("Form_Initialize", WHERE, [this] {
        buildTabButtons();
        buildPages();
        buildPrefsRows(buttonRowRows(), *this, m_controls);
        fillPrefsUi(m_controls);
        noteWindowLevelSupport(m_controls);
        m_popup = buildPrefsPopupMenu(*this, [this] { btnCancel_Click(); });
        connectThemeEntries(scheme, *m_popup);
        connectPrefsHandlers(m_controls, m_controls.tables);
        installPrefsKeyboard(*this, m_controls,
                             {[this](const PrefsTab& tab) { picButtonMouseUpEvent(tab); },
                              [this] { btnCancel_Click(); }});
        watchRightClicks(*this, m_controls);
        watchPrefsHelp(*this, m_controls, m_controls.tables);
    });
    positionTimer.Timer = [this] { positionTimer_Timer(); };
    m_settledFit.setSingleShot(true);
    m_settledFit.setInterval(SETTLED_FIT_MS);
    connect(&m_settledFit, &QTimer::timeout, this, [this] {
        if (isVisible()) {
            askAgainForUnconfirmedGeometry();
            fitPrefsToScreen(*this);
        }
    });
}

PlanetPrefs::~PlanetPrefs() {
    positionTimer.setEnabled(false);
    themeTimer.setEnabled(false);
    delete m_popup;
}

void PlanetPrefs::buildTabButtons() {
    installPrefsTabAccessibility();
    for (const PrefsTab& tab : prefsTabs()) {
        auto* button = new PrefsTabButton(tab, this);
        button->setObjectName(fControlName(tab.button));
        button->setFrameShape(QFrame::NoFrame);
        setTwipsGeometry(*button,
                         {tab.buttonLeft, TAB_BUTTON_TOP, tab.buttonWidth, TAB_BUTTON_HEIGHT});
        tagControlKind(*button, ControlKind::Frame);
        m_controls.add(button);
        // The pressed picture lies over the normal one, both showing.
        QLabel* image = buildTabImage(tab, tab.image, *button);
        QLabel* imageClicked = buildTabImage(tab, tab.imageClicked, *button);
        auto* label = new QLabel(fControlName(tab.label), button);
        label->setObjectName(fTabLabelName(tab));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // "Development" must fit its button, border included.
        QFont caption = label->font();
        caption.setPointSizeF(TAB_CAPTION_POINTS);
        label->setFont(caption);
        setTwipsGeometry(*label, {0, TAB_LABEL_TOP, tab.buttonWidth, LINE_HEIGHT});
        tagControlKind(*label, ControlKind::Label);
        m_controls.add(label);
        m_controls.addTab(
            tab, {.button = button, .image = image, .imageClicked = imageClicked, .label = label});
    }
}

QLabel* PlanetPrefs::buildTabImage(const PrefsTab& tab, const char* name, QWidget& button) {
    auto* image = new QLabel(&button);
    image->setObjectName(fControlName(name));
    image->setScaledContents(true);
    setTwipsGeometry(*image, {tab.iconLeft, tab.iconTop, TAB_ICON_SIZE, TAB_ICON_SIZE});
    image->installEventFilter(this);
    tagControlKind(*image, ControlKind::Image);
    m_controls.add(image);
    return image;
}

void PlanetPrefs::buildPages() {
    for (const PrefsTab& tab : prefsTabs()) {
        auto* page = new QGroupBox(fControlName(tab.pageCaption), this);
        page->setObjectName(fControlName(tab.page));
        page->setVisible(false);
        tagControlKind(*page, ControlKind::Frame);
        m_controls.add(page);
        // The tab is told again with its page, its button and icons being told already.
        TabControls built = m_controls.ofTab(tab);
        built.page = page;
        QWidget* rowsIn = page;
        if (tab.innerFrame) {
            built.inner = new QFrame(page);
            built.inner->setObjectName(fControlName(tab.page) + QStringLiteral("Inner"));
            built.inner->setFrameShape(QFrame::NoFrame);
            tagControlKind(*built.inner, ControlKind::Frame);
            m_controls.add(built.inner);
            rowsIn = built.inner;
        }
        m_controls.addTab(tab, built);
        setPageTwips(built, {PAGE_LEFT, PAGE_TOP, DESIGNED_PAGE_WIDTH, tab.pageHeight});
        buildPrefsRows(tab.rows(), *rowsIn, m_controls);
    }
}

void PlanetPrefs::Form_Load() {
    guardProc("Form_Load", WHERE, [this] {
        resizing.prefsResizingEnabled = false;
        resizing.prefsFittedHeight = 0;
        prefsIconSize = DESIGNED_ICON_SIZE;
        gblFormXPos.clear();
        gblFormYPos.clear();
        prefsLoaded = true;
        m_controls.ui.btnSave->setEnabled(false);
        readPrefsPosition();
        setframeHeights();
        setPrefsTooltips(m_controls, m_controls.tables);
        populatePrefsComboBoxes(m_controls, m_controls.tables);
        adjustPrefsControls(m_controls);
        rememberPrefsSaveBase(m_controls);
        adjustPrefsTheme(scheme);
        positionPrefsFramesButtons();
        showLastTab();
        loadPrefsAboutText(m_controls);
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
        m_controls.ui.btnSave->setEnabled(false);
        themeTimer.setEnabled(false);
        unloadPrefsForm();
    });
}

bool PlanetPrefs::IsVisible() const {
    bool visible = false;
    guardStep("IsVisible", WHERE,
              [&] { visible = prefsLoaded && WindowState() == fw::WINDOW_NORMAL && isVisible(); });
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
    focusSelectedTab(m_controls);
}

void PlanetPrefs::popupPrefsMenu(const QPoint& globalPos) {
    if (m_popup) {
        m_popup->popup(globalPos);
    }
}

const PrefsTab* PlanetPrefs::fTabOfImage(const QObject* image) const {
    for (const PrefsTab& tab : prefsTabs()) {
        const TabControls& built = m_controls.ofTab(tab);
        if (image == built.image || image == built.imageClicked) {
            return &tab;
        }
    }
    return nullptr;
}

void PlanetPrefs::tabImagePressed(const PrefsTab& tab) {
    // The pressed picture is laid over the normal one, which stays showing
    // beneath it: hiding the label that took the press would end Qt's implicit
    // grab, and the release that selects the tab would go nowhere.
    QLabel& pressed = fObject(m_controls.ofTab(tab).imageClicked);
    showPressedIcon(pressed, iconCache);
    pressed.raise();
    pressed.setVisible(true);
}

bool PlanetPrefs::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    const PrefsTab* tab = press || release ? fTabOfImage(watched) : nullptr;
    if (!tab) {
        return fRightClickOpensMenu(m_popup, watched, event) ||
               QWidget::eventFilter(watched, event);
    }
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) {
        return true;
    }
    if (press) {
        tabImagePressed(*tab);
    } else {
        picButtonMouseUpEvent(*tab);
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
    event->accept();
    unloadPrefsForm();
}

// Whatever gave the window its new size (a taller tab chosen by key or click,
// the window manager's frame), it must still fit the screen.
void PlanetPrefs::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize(*this);
    if (isVisible()) {
        fitPrefsToScreen(*this);
        m_sinceResize.start();
        m_settledFit.start();
    }
}

// The frame a window manager adds becomes known only once it has framed the
// window, which it reports with a move; the designed size includes the frame,
// and the size hints keep any resize from coming that would correct it.
void PlanetPrefs::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    const QSize frame = frameGeometry().size() - size();
    if (frame != m_knownFrame) {
        m_knownFrame = frame;
        Form_Resize(*this);
        if (isVisible()) {
            fitPrefsToScreen(*this);
            m_settledFit.start();
        }
    } else if (isVisible() && m_sinceResize.isValid() && m_sinceResize.elapsed() < SETTLING_MS) {
        // A busy window manager can answer an earlier request after the
        // fit's own move and put the window back over the screen's edge
        // (seen on a loaded machine, with no resize to follow).
        m_settledFit.start();
    }
}

// A window manager may answer a request with the place the window already had,
// which Qt does not pass on: the widget would go on believing in the place it
// asked for. Once the answers have settled, a place or size the window system
// never confirmed is asked for again, so its answer is heard either way.
void PlanetPrefs::askAgainForUnconfirmedGeometry() {
    QWindow* handle = windowHandle();
    if (handle != nullptr && handle->geometry() != geometry()) {
        handle->setGeometry(geometry());
    }
}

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

fw::FormWindowState PlanetPrefs::WindowState() const {
    if (isMinimized()) {
        return fw::WINDOW_MINIMISED;
    }
    return isMaximized() ? fw::WINDOW_MAXIMISED : fw::WINDOW_NORMAL;
}

void PlanetPrefs::setWindowState(fw::FormWindowState state) {
    Qt::WindowStates states = windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state == fw::WINDOW_MINIMISED) {
        states |= Qt::WindowMinimized;
    } else if (state == fw::WINDOW_MAXIMISED) {
        states |= Qt::WindowMaximized;
    }
    QWidget::setWindowState(states);
}

void PlanetPrefs::readPrefsPosition() {
    guardProc("readPrefsPosition", "Module Module1", [this] {
        const QStringList stored = fGetINISettings(
            PLANET_SECTION, {QLatin1String(KEY_FORM_X_POS), QLatin1String(KEY_FORM_Y_POS)},
            gblSettingsFile);
        gblFormXPos = stored[0];
        gblFormYPos = stored[1];
        setLeft(gblFormXPos.isEmpty() ? fCentredEdge(gblScreenWidthTwips, Width())
                                      : fStoredEdge(gblFormXPos));
        setTop(gblFormYPos.isEmpty() ? fCentredEdge(gblScreenHeightTwips, Height())
                                     : fStoredEdge(gblFormYPos));
    });
}

void PlanetPrefs::writePrefsPosition() {
    guardProc("writePrefsPosition", WHERE, [this] {
        if (WindowState() != fw::WINDOW_NORMAL) {
            return;
        }
        gblFormXPos = QString::number(Left());
        gblFormYPos = QString::number(Top());
        // Every tick asks; a file that already holds the place is left alone, so
        // an idle window costs a look at the file, never a read of a large one.
        const QStringList keys{QLatin1String(KEY_FORM_X_POS), QLatin1String(KEY_FORM_Y_POS)};
        if (fGetINISettings(PLANET_SECTION, keys, gblSettingsFile) !=
            QStringList{gblFormXPos, gblFormYPos}) {
            sPutINISettings(PLANET_SECTION, {{keys[0], gblFormXPos}, {keys[1], gblFormYPos}},
                            gblSettingsFile);
        }
    });
}

void PlanetPrefs::positionTimer_Timer() {
    writePrefsPosition();
}

void PlanetPrefs::positionPrefsFramesButtons() {
    guardProc("positionPrefsFramesButtons", WHERE, [this] {
        setWidth(placeScrollbarCover(m_controls));
        layOutTabsAndButtons(m_controls);
    });
}

void PlanetPrefs::setframeHeights() {
    guardProc("setframeHeights", WHERE, [this] {
        if (!resizing.prefsResizingEnabled) {
            setDesignedPageHeights(m_controls);
            return;
        }
        setPagesToAboutSize(m_controls);
        SaveSizes(*this);
    });
}

void PlanetPrefs::showLastTab() {
    guardProc("showLastTab", WHERE, [this] {
        for (const char* key : showLastTabOrder()) {
            if (gblLastSelectedTab == QLatin1String(key)) {
                picButtonMouseUpEvent(*fFindPrefsTab(key));
            }
        }
    });
}

void PlanetPrefs::fitHeightToButtonRow() {
    const FrameTwips frame = fFrameTwips(Width(), ScaleWidth(), Height(), ScaleHeight());
    const TwipsRect help = fTwipsOf(*m_controls.ui.btnHelp);
    if (!resizing.prefsResizingEnabled) {
        resizing.prefsFittedHeight = fFittedHeight(help.top, help.height, frame);
        setHeight(resizing.prefsFittedHeight);
    }
}

void PlanetPrefs::picButtonMouseUpEvent(const PrefsTab& tab) {
    guardProc("picButtonMouseUpEvent", WHERE, [&] {
        showTabPage(m_controls, tab);
        fitHeightToButtonRow();
        const bool about = &tab == &fAboutTab();
        m_controls.ui.lblAsterix->setVisible(!about);
        m_controls.ui.chkEnableResizing->setVisible(about);
        focusTabRow(m_controls, tab);
    });
}

PrefsResizable& PlanetPrefs::loadAfreshInPlace() {
    unloadPrefsForm();
    PlanetPrefs& fresh = prefsForm();
    fresh.show();
    fresh.readPrefsPosition();
    return fresh;
}

PlanetPrefs& prefsForm() {
    return *SingleInstance<PrefsHolder>::get().window;
}

bool prefsFormLoaded() {
    return SingleInstance<PrefsHolder>::loaded();
}

void unloadPrefsForm() {
    if (!prefsFormLoaded()) {
        return;
    }
    prefsForm().Form_Unload();
    SingleInstance<PrefsHolder>::unload();
}
