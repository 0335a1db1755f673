#include "prefs/window/prefsPopupMenu.h"

#include "prefs/model/prefsControls.h"
#include "util/errorReport.h"
#include "widgets/aboutClickEvent.h"
#include "widgets/linkCommands.h"
#include "widgets/menuCaptions.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <array>

namespace {

// The controls a right-click opens the menu on, besides the window itself.
constexpr std::array<const char*, 15> menuControls = {
    "fraAbout",       "txtAboutText",        "fraConfig",        "fraConfigInner",
    "fraDevelopment", "fraDevelopmentInner", "fraFonts",         "fraFontsInner",
    "fraGeneral",     "fraGeneralInner",     "fraPositionInner", "fraSounds",
    "fraSoundsInner", "fraWindow",           "fraWindowInner",
};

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
    auto* menu = new QMenu(QStringLiteral("The main menu"));
    menu->setObjectName(QStringLiteral("prefsMnuPopmenu"));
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
    QMenu* themes = menu->addMenu(QStringLiteral("Theme Colours"));
    themes->menuAction()->setObjectName(QStringLiteral("mnuButton"));
    addEntry(*themes, "mnuLight", "Light Theme Enable")->setCheckable(true);
    addEntry(*themes, "mnuDark", "High Contrast Theme Enable")->setCheckable(true);
    addEntry(*themes, "mnuAuto", "Auto Theme Selection")->setCheckable(true);
    QObject::connect(addEntry(*menu, "mnuClosePreferences", "Close Preferences"),
                     &QAction::triggered, &window, close);
    return menu;
}

void watchRightClicks(QObject& watcher, PrefsControls& controls) {
    for (const char* name : menuControls) {
        QWidget* control = controls.find(QString::fromUtf8(name));
        if (!control) {
            continue;
        }
        // The text's own edit menu never shows; its clicks arrive on its viewport.
        if (auto* text = qobject_cast<QPlainTextEdit*>(control)) {
            text->setContextMenuPolicy(Qt::NoContextMenu);
            text->viewport()->installEventFilter(&watcher);
        }
        control->installEventFilter(&watcher);
    }
}

bool fRightClickOpensMenu(QMenu* menu, QObject* watched, QEvent* event) {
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
    return true;
}
