#pragma once
// The preferences window: a decorated window with eight tab buttons, eight
// pages of controls and the Help / Save / Close row. It is loaded hidden at
// start-up, shown on request, and destroyed by Close; every position and size
// is kept in twips.
#include "framework/cTimer.h"
#include "prefs/look/prefsResize.h"
#include "prefs/look/prefsTabIcons.h"
#include "prefs/look/prefsTheme.h"
#include "prefs/pages/prefsControls.h"

#include <QWidget>

class QMenu;
struct PrefsTab;

class PlanetPrefs : public QWidget {
public:
    static constexpr int POSITION_INTERVAL_MS = 10000;
    static constexpr int THEME_INTERVAL_MS = 10000;
    static constexpr qint32 DESIGNED_ICON_SIZE = 600;

    // Builds the controls in their designed state; Form_Load then fills them.
    PlanetPrefs();
    ~PlanetPrefs() override;
    PlanetPrefs(const PlanetPrefs&) = delete;
    PlanetPrefs& operator=(const PlanetPrefs&) = delete;

    PrefsControls& controls() { return m_controls; }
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
    qint32 Width() const;
    qint32 Height() const;
    qint32 ScaleWidth() const;
    qint32 ScaleHeight() const;
    void setLeft(qint32 twips);
    void setTop(qint32 twips);
    void setWidth(qint32 twips);
    void setHeight(qint32 twips);
    // 0 normal, 1 minimised, 2 maximised.
    int WindowState() const;
    void setWindowState(int state);
    // Loaded, in the normal state and showing.
    bool IsVisible() const;

    void Form_Load();
    void Form_Unload();
    void readPrefsPosition();
    void writePrefsPosition();
    void positionPrefsFramesButtons();
    void setframeHeights();
    void showLastTab();
    void picButtonMouseUpEvent(const PrefsTab& tab);
    void btnCancel_Click();
    void positionTimer_Timer();
    void showAndFocus();
    // While resizing is off: the height that ends the inner area below the
    // button row, with the frame the window has now.
    void fitHeightToButtonRow();
    // Opens the pop-up menu at a point of the screen.
    void popupPrefsMenu(const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void buildTabButtons();
    void buildPages();
    void tabImagePressed(const PrefsTab& tab);
    const PrefsTab* fTabOfImage(const QObject* image) const;

    PrefsControls m_controls;
    QMenu* m_popup = nullptr;
    QSize m_knownFrame; // what the window manager's frame adds, as last seen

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
