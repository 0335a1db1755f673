/*
 * Builds the preferences pop-up menu and sends right-clicks to it. buildPrefsPopupMenu returns a
 * parentless QMenu whose entries carry object names. watchRightClicks installs one watcher object
 * as an event filter on each page, each inner frame and the about text. fRightClickOpensMenu is
 * the test such a filter applies to each event, and it opens the menu at the click.
 */
#include "prefs/window/prefsPopupMenu.h"

#include "prefs/model/prefsControls.h"
#include "util/errorReport.h"
#include "widgets/aboutClickEvent.h"
#include "widgets/linkCommands.h"
#include "widgets/menuCaptions.h"

#include <QFrame>
#include <QGroupBox>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <initializer_list>

namespace {

QAction* addEntry(QMenu& menu, const char* name, const char* caption) {
    QAction* entry = menu.addAction(QString::fromUtf8(caption));
    entry->setObjectName(QString::fromUtf8(name));
    return entry;
}

void addSeparator(QMenu& menu, const char* name) {
    menu.addSeparator()->setObjectName(QString::fromUtf8(name));
}

} // namespace

QMenu* buildPrefsPopupMenu(QWidget& window, const std::function<void()>& close) {
    // Created without a parent, so the menu is not deleted along with window; whoever keeps the
    // pointer must delete it.
    auto* menu = new QMenu(QStringLiteral("The main menu"));
    menu->setObjectName(QStringLiteral("prefsMnuPopmenu"));
    // The About and Support handlers run inside guardProc; the Coffee handler is called directly.
    QObject::connect(addEntry(*menu, "mnuAbout", CAPTION_ABOUT), &QAction::triggered, menu, [] {
        guardProc("mnuAbout_Click", "form menuForm", [] { aboutClickEvent(); });
    });
    addSeparator(*menu, "blank");
    QObject::connect(addEntry(*menu, "mnuCoffee", CAPTION_COFFEE), &QAction::triggered, menu,
                     [] { mnuCoffee_ClickEvent(); });
    QObject::connect(addEntry(*menu, "mnuSupport", CAPTION_SUPPORT), &QAction::triggered, menu, [] {
        guardProc("mnuSupport_Click", "Form planetPrefs", [] { mnuSupport_ClickEvent(); });
    });
    addSeparator(*menu, "blank3");
    // The three theme entries are made checkable but not connected here.
    QMenu* themes = menu->addMenu(QStringLiteral("Theme Colours"));
    themes->menuAction()->setObjectName(QStringLiteral("mnuButton"));
    addEntry(*themes, "mnuLight", "Light Theme Enable")->setCheckable(true);
    addEntry(*themes, "mnuDark", "High Contrast Theme Enable")->setCheckable(true);
    addEntry(*themes, "mnuAuto", "Auto Theme Selection")->setCheckable(true);
    // window is the connection's context, so the connection ends when window is destroyed.
    QObject::connect(addEntry(*menu, "mnuClosePreferences", "Close Preferences"),
                     &QAction::triggered, &window, close);
    return menu;
}

// The pages and their inner frames open the menu on a right-click, as the
// window itself does, and so does the about text: its own edit menu never
// shows, and its clicks arrive on its viewport.
void watchRightClicks(QObject& watcher, PrefsControls& controls) {
    for (const PrefsTab& tab : controls.tables.tabs) {
        const TabControls& built = controls.ofTab(tab);
        for (QWidget* frame : std::initializer_list<QWidget*>{built.page, built.inner}) {
            if (frame) {
                frame->installEventFilter(&watcher);
            }
        }
    }
    QPlainTextEdit& text = *controls.ui.txtAboutText;
    // Mouse presses on a QPlainTextEdit arrive at its viewport, so both the viewport and the edit
    // itself are filtered.
    text.setContextMenuPolicy(Qt::NoContextMenu);
    text.viewport()->installEventFilter(&watcher);
    text.installEventFilter(&watcher);
}

bool fRightClickOpensMenu(QMenu* menu, QObject* watched, QEvent* event) {
    // Only presses count; releases and double-clicks go on unhandled.
    if (event->type() != QEvent::MouseButtonPress) {
        return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::RightButton || !watched->isWidgetType()) {
        return false;
    }
    if (menu) {
        menu->popup(mouse->globalPosition().toPoint());
    }
    // True even when menu is null, so the right-click is consumed although no menu opens.
    return true;
}
