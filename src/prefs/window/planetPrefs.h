#pragma once
// The preferences window: a decorated window with eight tab buttons, eight
// pages of controls and the Help / Save / Close row. It is loaded hidden at
// start-up, shown on request, and destroyed by Close; every position and size
// is kept in twips.
#include "framework/cTimer.h"
#include "prefs/look/prefsResize.h"
#include "prefs/look/prefsTabIcons.h"
#include "prefs/look/prefsTheme.h"
#include "prefs/model/prefsControls.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

class QLabel;
class QMenu;
struct PrefsTab;

class PlanetPrefs : public QWidget, public PrefsResizable {
public:
    static constexpr int POSITION_INTERVAL_MS = 10000;
    static constexpr int THEME_INTERVAL_MS = 10000;
    static constexpr qint32 DESIGNED_ICON_SIZE = 600;
    static constexpr int SETTLED_FIT_MS = 250;
    // How long after a new size a move is still taken for the window
    // manager's late answer rather than the user's drag.
    static constexpr int SETTLING_MS = 3000;

    // Builds the controls in their designed state; Form_Load then fills them.
    PlanetPrefs();
    ~PlanetPrefs() override;
    PlanetPrefs(const PlanetPrefs&) = delete;
    PlanetPrefs& operator=(const PlanetPrefs&) = delete;

    PrefsControls& controls() override { return m_controls; }
    QMenu* prefsMnuPopmenu() const { return m_popup; }

    bool prefsLoaded = false;
    // Corner resizing's bookkeeping; the resize procedures keep it.
    PrefsResizeState resizing;
    qint32 prefsIconSize = DESIGNED_ICON_SIZE;
    fw::cTimer positionTimer{POSITION_INTERVAL_MS, false};
    fw::cTimer themeTimer{THEME_INTERVAL_MS, false};
    PrefsIconCache iconCache;

    // The outer window in twips, and its inner (client) area.
    qint32 Left() const;
    qint32 Top() const;
    qint32 Width() const override;
    qint32 Height() const override;
    qint32 ScaleWidth() const override;
    qint32 ScaleHeight() const override;
    void setLeft(qint32 twips);
    void setTop(qint32 twips);
    void setWidth(qint32 twips) override;
    void setHeight(qint32 twips) override;
    fw::FormWindowState WindowState() const override;
    void setWindowState(fw::FormWindowState state);
    // Loaded, in the normal state and showing.
    bool IsVisible() const;

    void Form_Load();
    void Form_Unload();
    void readPrefsPosition();
    void writePrefsPosition();
    void positionPrefsFramesButtons();
    void setframeHeights() override;
    void showLastTab();
    void picButtonMouseUpEvent(const PrefsTab& tab) override;
    void btnCancel_Click();
    void positionTimer_Timer();
    void showAndFocus();
    void fitHeightToButtonRow() override;
    // Opens the pop-up menu at a point of the screen.
    void popupPrefsMenu(const QPoint& globalPos);

    // The rest of what corner resizing and the screen fit reach it by.
    QWidget& widget() override { return *this; }
    PrefsResizeState& resizeState() override { return resizing; }
    qint32& iconSize() override { return prefsIconSize; }
    PrefsScheme& colourScheme() override { return scheme; }
    PrefsResizable& loadAfreshInPlace() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void askAgainForUnconfirmedGeometry();
    void buildTabButtons();
    QLabel* buildTabImage(const PrefsTab& tab, const char* name, QWidget& button);
    void buildPages();
    void tabImagePressed(const PrefsTab& tab);
    const PrefsTab* fTabOfImage(const QObject* image) const;

    PrefsControls m_controls;
    QMenu* m_popup = nullptr;
    QSize m_knownFrame; // what the window manager's frame adds, as last seen
    // The window manager answers a new size or place with events of its own,
    // sometimes after the fit made for it, with a frame or place the fit did
    // not know: once they have stopped coming, the window is fitted once more.
    QTimer m_settledFit;
    QElapsedTimer m_sinceResize;

public:
    // What the colour schemes work on.
    PrefsScheme scheme{*this, m_controls, m_popup, themeTimer, iconCache, prefsIconSize};
};

// The single preferences window: any reference loads it (its load sequence
// runs) when it is not loaded.
PlanetPrefs& prefsForm();
bool prefsFormLoaded();
// Runs the window's unload (which stores its position) and destroys it; the
// next reference loads a fresh one.
void unloadPrefsForm();
