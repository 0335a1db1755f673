/*
 * Builds the right-click popup from the MENU_ENTRIES table on first request and keeps pointers to
 * its actions in MenuEntries. Each public accessor goes through build(), which makes the QMenu
 * once, then adds the entries and applies the stored state. The setters only record into m_shown
 * and call showState, which does nothing until the popup exists, so state set early is applied
 * when build runs. Commands reach their functions through each entry's click pointer, and the form
 * is one shared instance reached by menuForm().
 */
#include "menu/menuForm.h"

#include "menu/menuCommands.h"
#include "menu/shellCommands.h"
#include "util/errorReport.h"
#include "util/singleInstance.h"
#include "widgets/linkCommands.h"
#include "widgets/menuCaptions.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>

namespace {
constexpr const char* WHERE = "Form menuForm";

enum class Kind { Command, Separator, Spacer, Submenu };
enum class Parent { Main, Online };

struct MenuEntry {
    // Points at the MenuEntries field that receives this entry's action, so the table alone
    // decides which field holds which action.
    QAction* MenuEntries::*control;
    const char* name;
    const char* caption;
    Kind kind;
    Parent parent;
    // Null for every kind but Command; a captureless lambda converts to this pointer, which is how
    // the coffee entry passes its argument.
    void (*click)();
};

// The menu, top to bottom. The entries under Online make up its submenu.
const MenuEntry MENU_ENTRIES[] = {
    {&MenuEntries::mnuAbout, "mnuAbout", CAPTION_ABOUT, Kind::Command, Parent::Main,
     mnuAbout_Click},
    {&MenuEntries::mnuBlank5, "mnuBlank5", "-", Kind::Separator, Parent::Main, nullptr},
    {&MenuEntries::mnuProgramPreferences, "mnuProgramPreferences", "Widget Preferences",
     Kind::Command, Parent::Main, mnuProgramPreferences_Click},
    {&MenuEntries::mnublank1, "mnublank1", "-", Kind::Separator, Parent::Main, nullptr},
    {&MenuEntries::mnuCoffee, "mnuCoffee", CAPTION_COFFEE, Kind::Command, Parent::Main,
     [] { mnuCoffee_Click(2); }},
    {&MenuEntries::blank7, "blank7", "", Kind::Spacer, Parent::Main, nullptr},
    {&MenuEntries::mnuHelpSplash, "mnuHelpSplash", "Ovra One-Page Help", Kind::Command,
     Parent::Main, mnuHelpSplash_Click},
    {&MenuEntries::mnuOnline, "mnuOnline", "Online Help and other options", Kind::Submenu,
     Parent::Main, nullptr},
    {&MenuEntries::mnuWidgets, "mnuWidgets", "See the other widgets", Kind::Command, Parent::Online,
     mnuWidgets_Click},
    {&MenuEntries::mnuLatest, "mnuLatest", "Download Latest Version from Github", Kind::Command,
     Parent::Online, mnuLatest_Click},
    {&MenuEntries::mnuSupport, "mnuSupport", CAPTION_SUPPORT, Kind::Command, Parent::Online,
     mnuSupport_Click},
    {&MenuEntries::mnuFacebook, "mnuFacebook", "Chat about the widget on Facebook", Kind::Command,
     Parent::Online, mnuFacebook_Click},
    {&MenuEntries::mnuHelpHTM, "mnuHelpHTM", "Open Help CHM", Kind::Command, Parent::Online,
     mnuHelpHTM_Click},
    {&MenuEntries::blank2, "blank2", "", Kind::Spacer, Parent::Main, nullptr},
    {&MenuEntries::mnuAppFolder, "mnuAppFolder", "Reveal Widget in File Manager", Kind::Command,
     Parent::Main, mnuAppFolder_Click},
    {&MenuEntries::blank4, "blank4", "", Kind::Spacer, Parent::Main, nullptr},
    {&MenuEntries::menuRestart, "menuRestart", "Reload Widget (F5)", Kind::Command, Parent::Main,
     menuRestart_Click},
    {&MenuEntries::mnuEditWidget, "mnuEditWidget", "Edit Widget using...", Kind::Command,
     Parent::Main, mnuEditWidget_Click},
    {&MenuEntries::mnuSwitchOff, "mnuSwitchOff", "Switch off my functions", Kind::Command,
     Parent::Main, mnuSwitchOff_Click},
    {&MenuEntries::mnuTurnFunctionsOn, "mnuTurnFunctionsOn", "Turn all functions ON", Kind::Command,
     Parent::Main, mnuTurnFunctionsOn_Click},
    {&MenuEntries::mnuseparator1, "mnuseparator1", "-", Kind::Separator, Parent::Main, nullptr},
    {&MenuEntries::mnuLockWidget, "mnuLockWidget", "Lock Widget", Kind::Command, Parent::Main,
     mnuLockWidget_Click},
    {&MenuEntries::mnuHideWidget, "mnuHideWidget", "Hide Widget", Kind::Command, Parent::Main,
     mnuHideWidget_Click},
    {&MenuEntries::mnuQuit, "mnuQuit", "Close Widget", Kind::Command, Parent::Main, mnuQuit_Click},
};

// A spacer must still take up a line, which an empty text would not.
const QString SPACER_TEXT = QStringLiteral(" ");

} // namespace

// Hiding takes the menu off the screen at once, while deleteLater keeps the object alive until
// control is back in the event loop.
void MenuForm::DeleteLater::operator()(QMenu* menu) const {
    menu->hide();
    menu->deleteLater();
}

MenuForm::MenuForm() = default;

MenuForm::~MenuForm() = default;

void MenuForm::build() {
    // Built once: the popup is set before its entries are added, so a later call returns here even
    // when adding them stopped part way.
    if (m_popup) {
        return;
    }
    m_popup.reset(new QMenu);
    m_popup->setObjectName(QStringLiteral("mnuMainMenu"));
    m_popup->setTitle(QStringLiteral("mainmenu"));
    guardProc("Form_Load", WHERE, [this] {
        buildEntries();
        showState();
    });
}

QMenu* MenuForm::mnuMainMenu() {
    build();
    return m_popup.get();
}

const MenuEntries& MenuForm::entries() {
    build();
    return m_entries;
}

void MenuForm::buildEntries() {
    QMenu* online = nullptr;
    for (const MenuEntry& entry : MENU_ENTRIES) {
        // Online entries must follow the Submenu entry, since online is null until that entry has
        // made the submenu.
        QMenu* parent = entry.parent == Parent::Online ? online : m_popup.get();
        const QString caption = QString::fromLatin1(entry.caption);
        QAction* action = nullptr;
        switch (entry.kind) {
        case Kind::Separator:
            action = parent->addSeparator();
            break;
        case Kind::Spacer:
            action = parent->addAction(SPACER_TEXT);
            action->setEnabled(false);
            break;
        case Kind::Submenu:
            online = parent->addMenu(caption);
            action = online->menuAction();
            break;
        case Kind::Command:
            action = parent->addAction(caption);
            // The action is the context object, so the connection ends with it; the click function
            // takes no arguments, and Qt drops the checked flag that triggered carries.
            QObject::connect(action, &QAction::triggered, action, entry.click);
            break;
        }
        action->setObjectName(QString::fromLatin1(entry.name));
        // Each kind yields an action, separators and the submenu's menuAction included, so each
        // table entry fills its MenuEntries field.
        m_entries.*entry.control = action;
    }
    // Only these three show ticks; they become checkable after creation and get their checked
    // state from showState.
    for (QAction* tickable :
         {m_entries.mnuSwitchOff, m_entries.mnuTurnFunctionsOn, m_entries.mnuLockWidget}) {
        tickable->setCheckable(true);
    }
}

// The kept ticks and captions onto the entries, once they exist.
void MenuForm::showState() {
    if (!m_popup) {
        return;
    }
    // The two function entries form a pair: functions on ticks "Turn all functions ON" and clears
    // "Switch off"; an unset value leaves both unticked, as a new checkable action starts.
    if (m_shown.functionsOn) {
        m_entries.mnuTurnFunctionsOn->setChecked(*m_shown.functionsOn);
        m_entries.mnuSwitchOff->setChecked(!*m_shown.functionsOn);
    }
    if (m_shown.locked) {
        m_entries.mnuLockWidget->setChecked(*m_shown.locked);
    }
    // An editor path P shows the entry as "Edit Widget using P"; an empty one hides it, which is
    // also how a new menu starts before showEditEntry is called.
    m_entries.mnuEditWidget->setVisible(!m_shown.editor.isEmpty());
    if (!m_shown.editor.isEmpty()) {
        m_entries.mnuEditWidget->setText(QStringLiteral("Edit Widget using ") + m_shown.editor);
    }
    // For example 20 minutes gives "Hide Widget for 20 min."; zero, the start value, keeps the
    // table's "Hide Widget".
    if (m_shown.hideMinutes > 0) {
        m_entries.mnuHideWidget->setText(QStringLiteral("Hide Widget for ") +
                                         QString::number(m_shown.hideMinutes) +
                                         QStringLiteral(" min."));
    }
}

void MenuForm::popup() {
    popup(QCursor::pos());
}

void MenuForm::popup(QPoint at) {
    // Capturing by reference is enough because QMenu::popup shows the menu and returns without
    // waiting for a choice.
    guardProc("popup", WHERE, [&] { mnuMainMenu()->popup(at); });
}

void MenuForm::setFunctionTicks(bool functionsOn) {
    m_shown.functionsOn = functionsOn;
    showState();
}

void MenuForm::setLockTick(bool locked) {
    m_shown.locked = locked;
    showState();
}

void MenuForm::showEditEntry(const QString& editor) {
    m_shown.editor = editor;
    showState();
}

void MenuForm::setHideCaption(int minutes) {
    if (minutes > 0) {
        m_shown.hideMinutes = minutes;
        showState();
    }
}

MenuForm& menuForm() {
    return SingleInstance<MenuForm>::get();
}

void unloadMenuForm() {
    SingleInstance<MenuForm>::unload();
}

void popupMainMenu() {
    guardProc("popupMainMenu", WHERE, [] { menuForm().popup(); });
}

void popupMainMenuAt(QPoint at) {
    guardProc("popupMainMenu", WHERE, [at] { menuForm().popup(at); });
}
