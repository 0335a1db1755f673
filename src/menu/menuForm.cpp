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
    QAction* MenuForm::*control;
    const char* name;
    const char* caption;
    Kind kind;
    Parent parent;
    void (*click)();
};

// The menu, top to bottom. The entries under Online make up its submenu.
const MenuEntry MENU_ENTRIES[] = {
    {&MenuForm::mnuAbout, "mnuAbout", CAPTION_ABOUT, Kind::Command, Parent::Main, mnuAbout_Click},
    {&MenuForm::mnuBlank5, "mnuBlank5", "-", Kind::Separator, Parent::Main, nullptr},
    {&MenuForm::mnuProgramPreferences, "mnuProgramPreferences", "Widget Preferences", Kind::Command,
     Parent::Main, mnuProgramPreferences_Click},
    {&MenuForm::mnublank1, "mnublank1", "-", Kind::Separator, Parent::Main, nullptr},
    {&MenuForm::mnuCoffee, "mnuCoffee", CAPTION_COFFEE, Kind::Command, Parent::Main,
     [] { mnuCoffee_Click(2); }},
    {&MenuForm::blank7, "blank7", "", Kind::Spacer, Parent::Main, nullptr},
    {&MenuForm::mnuHelpSplash, "mnuHelpSplash", "Ovra One-Page Help", Kind::Command, Parent::Main,
     mnuHelpSplash_Click},
    {&MenuForm::mnuOnline, "mnuOnline", "Online Help and other options", Kind::Submenu,
     Parent::Main, nullptr},
    {&MenuForm::mnuWidgets, "mnuWidgets", "See the other widgets", Kind::Command, Parent::Online,
     mnuWidgets_Click},
    {&MenuForm::mnuLatest, "mnuLatest", "Download Latest Version from Github", Kind::Command,
     Parent::Online, mnuLatest_Click},
    {&MenuForm::mnuSupport, "mnuSupport", CAPTION_SUPPORT, Kind::Command, Parent::Online,
     mnuSupport_Click},
    {&MenuForm::mnuFacebook, "mnuFacebook", "Chat about the widget on Facebook", Kind::Command,
     Parent::Online, mnuFacebook_Click},
    {&MenuForm::mnuHelpHTM, "mnuHelpHTM", "Open Help CHM", Kind::Command, Parent::Online,
     mnuHelpHTM_Click},
    {&MenuForm::blank2, "blank2", "", Kind::Spacer, Parent::Main, nullptr},
    {&MenuForm::mnuAppFolder, "mnuAppFolder", "Reveal Widget in File Manager", Kind::Command,
     Parent::Main, mnuAppFolder_Click},
    {&MenuForm::blank4, "blank4", "", Kind::Spacer, Parent::Main, nullptr},
    {&MenuForm::menuRestart, "menuRestart", "Reload Widget (F5)", Kind::Command, Parent::Main,
     menuRestart_Click},
    {&MenuForm::mnuEditWidget, "mnuEditWidget", "Edit Widget using...", Kind::Command, Parent::Main,
     mnuEditWidget_Click},
    {&MenuForm::mnuSwitchOff, "mnuSwitchOff", "Switch off my functions", Kind::Command,
     Parent::Main, mnuSwitchOff_Click},
    {&MenuForm::mnuTurnFunctionsOn, "mnuTurnFunctionsOn", "Turn all functions ON", Kind::Command,
     Parent::Main, mnuTurnFunctionsOn_Click},
    {&MenuForm::mnuseparator1, "mnuseparator1", "-", Kind::Separator, Parent::Main, nullptr},
    {&MenuForm::mnuLockWidget, "mnuLockWidget", "Lock Widget", Kind::Command, Parent::Main,
     mnuLockWidget_Click},
    {&MenuForm::mnuHideWidget, "mnuHideWidget", "Hide Widget", Kind::Command, Parent::Main,
     mnuHideWidget_Click},
    {&MenuForm::mnuQuit, "mnuQuit", "Close Widget", Kind::Command, Parent::Main, mnuQuit_Click},
};

// A spacer must still take up a line, which an empty text would not.
const QString SPACER_TEXT = QStringLiteral(" ");

} // namespace

void MenuForm::DeleteLater::operator()(QMenu* menu) const {
    menu->hide();
    menu->deleteLater();
}

MenuForm::MenuForm() : m_popup(new QMenu) {
    m_popup->setObjectName(QStringLiteral("mnuMainMenu"));
    m_popup->setTitle(QStringLiteral("mainmenu"));
    guardProc("Form_Load", WHERE, [this] { buildEntries(); });
}

MenuForm::~MenuForm() = default;

void MenuForm::buildEntries() {
    QMenu* online = nullptr;
    for (const MenuEntry& entry : MENU_ENTRIES) {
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
            QObject::connect(action, &QAction::triggered, action, entry.click);
            break;
        }
        action->setObjectName(QString::fromLatin1(entry.name));
        this->*entry.control = action;
    }
    mnuEditWidget->setVisible(false);
    for (QAction* tickable : {mnuSwitchOff, mnuTurnFunctionsOn, mnuLockWidget}) {
        tickable->setCheckable(true);
    }
}

void MenuForm::popup() {
    popup(QCursor::pos());
}

void MenuForm::popup(QPoint at) {
    guardProc("popup", WHERE, [&] { m_popup->popup(at); });
}

void MenuForm::setFunctionTicks(bool functionsOn) {
    mnuTurnFunctionsOn->setChecked(functionsOn);
    mnuSwitchOff->setChecked(!functionsOn);
}

void MenuForm::setLockTick(bool locked) {
    mnuLockWidget->setChecked(locked);
}

void MenuForm::showEditEntry(const QString& editor) {
    if (editor.isEmpty()) {
        mnuEditWidget->setVisible(false);
        return;
    }
    mnuEditWidget->setText(QStringLiteral("Edit Widget using ") + editor);
    mnuEditWidget->setVisible(true);
}

void MenuForm::setHideCaption(int minutes) {
    if (minutes > 0) {
        mnuHideWidget->setText(QStringLiteral("Hide Widget for ") + QString::number(minutes) +
                               QStringLiteral(" min."));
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
