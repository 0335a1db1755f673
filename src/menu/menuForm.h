#pragma once
// The form that owns the right-click menu. It is never shown: it exists for
// its menu, whose entries, ticks and captions the rest of the program sets.
// The menu itself is built on its first popup.
#include <QPoint>
#include <QString>
#include <memory>
#include <optional>

class QAction;
class QMenu;

// The entries of the popup, made when it is first built.
struct MenuEntries {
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
};

class MenuForm {
public:
    MenuForm();
    MenuForm(const MenuForm&) = delete;
    MenuForm& operator=(const MenuForm&) = delete;
    ~MenuForm();

    // The popup (the children of mnuMainMenu) and its entries, built when
    // first asked for: most runs never open the menu.
    QMenu* mnuMainMenu();
    const MenuEntries& entries();
    bool built() const { return m_popup != nullptr; }
    // Opens the popup at the mouse pointer and returns at once.
    void popup();
    // Opens it at a point of the screen (the keyboard has no pointer).
    void popup(QPoint at);

    // The ticks and captions are kept here and shown by the popup, whether it
    // is built yet or not.
    void setFunctionTicks(bool functionsOn);
    void setLockTick(bool locked);
    // An empty editor hides the edit entry; otherwise it names the editor.
    void showEditEntry(const QString& editor);
    // Positive minutes go into the hide entry's caption; anything else leaves it.
    void setHideCaption(int minutes);

private:
    // A command may unload the form from inside the menu's own signal; the
    // menu then goes once that signal has returned.
    struct DeleteLater {
        void operator()(QMenu* menu) const;
    };
    // What the setters asked for; unset ticks stay as a new menu has them.
    struct Shown {
        std::optional<bool> functionsOn;
        std::optional<bool> locked;
        QString editor;
        int hideMinutes = 0;
    };
    void build();
    void buildEntries();
    void showState();

    std::unique_ptr<QMenu, DeleteLater> m_popup;
    MenuEntries m_entries;
    Shown m_shown;
};

// The single menu form, created on first use.
MenuForm& menuForm();
void unloadMenuForm();

// The right-click on the planet: the popup at the pointer.
void popupMainMenu();
// The menu key on the planet: the popup at a point of the screen.
void popupMainMenuAt(QPoint at);
