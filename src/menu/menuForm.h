#pragma once
// The form that owns the right-click menu. It is never shown: it exists for
// its menu, whose entries, ticks and captions the rest of the program sets.
#include <QPoint>
#include <QString>
#include <memory>

class QAction;
class QMenu;

class MenuForm {
public:
    MenuForm();
    MenuForm(const MenuForm&) = delete;
    MenuForm& operator=(const MenuForm&) = delete;
    ~MenuForm();

    // The popup: the children of mnuMainMenu.
    QMenu* mnuMainMenu() const { return m_popup.get(); }
    // Opens the popup at the mouse pointer and returns at once.
    void popup();
    // Opens it at a point of the screen (the keyboard has no pointer).
    void popup(QPoint at);

    void setFunctionTicks(bool functionsOn);
    void setLockTick(bool locked);
    // An empty editor hides the edit entry; otherwise it names the editor.
    void showEditEntry(const QString& editor);
    // Positive minutes go into the hide entry's caption; anything else leaves it.
    void setHideCaption(int minutes);

    QAction* mnuAbout = nullptr;
    QAction* mnuBlank5 = nullptr;
    QAction* mnuProgramPreferences = nullptr;
    QAction* mnublank1 = nullptr;
    QAction* mnuCoffee = nullptr;
    QAction* blank7 = nullptr;
    QAction* mnuHelpSplash = nullptr;
    QAction* mnuOnline = nullptr;
    QAction* mnuWidgets = nullptr;
    QAction* mnuLatest = nullptr;
    QAction* mnuSupport = nullptr;
    QAction* mnuFacebook = nullptr;
    QAction* mnuHelpHTM = nullptr;
    QAction* blank2 = nullptr;
    QAction* mnuAppFolder = nullptr;
    QAction* blank4 = nullptr;
    QAction* menuRestart = nullptr;
    QAction* mnuEditWidget = nullptr;
    QAction* mnuSwitchOff = nullptr;
    QAction* mnuTurnFunctionsOn = nullptr;
    QAction* mnuseparator1 = nullptr;
    QAction* mnuLockWidget = nullptr;
    QAction* mnuHideWidget = nullptr;
    QAction* mnuQuit = nullptr;

private:
    // A command may unload the form from inside the menu's own signal; the
    // menu then goes once that signal has returned.
    struct DeleteLater {
        void operator()(QMenu* menu) const;
    };
    void buildEntries();

    std::unique_ptr<QMenu, DeleteLater> m_popup;
};

// The single menu form, created on first use.
MenuForm& menuForm();
void unloadMenuForm();

// The right-click on the planet: the popup at the pointer.
void popupMainMenu();
// The menu key on the planet: the popup at a point of the screen.
void popupMainMenuAt(QPoint at);
