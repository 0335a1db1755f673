// The right-click menu: its entries, how start-up sets them, and its commands.
#include "menuFixture.h"

#include "core/modMain.h"
#include "framework/cForm.h"
#include "framework/framework.h"
#include "menu/menuCommands.h"
#include "menu/menuForm.h"
#include "placement/frmTimer.h"
#include "prefs/window/prefsWindow.h"
#include "settings/globals.h"
#include "settings/settingsKeyNames.h"
#include "settings/settingsKeys.h"
#include "util/fileHelpers.h"
#include "util/programHooks.h"
#include "widgets/cfMain.h"
#include "widgets/cwPlanet.h"
#include "widgets/helpForm.h"
#include "widgets/linkCommands.h"
#include "widgets/links.h"
#include "widgets/mainTooltips.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QHelpEvent>
#include <QMenu>
#include <QTest>
#include <QToolTip>
#include <algorithm>

namespace {
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

// One row of the menu as collected: object name, caption, enabled state and nesting depth.
struct Line {
    QString name;
    QString text; // what the line shows; "-" for a separator
    bool enabled;
    int depth; // 0 in the popup, 1 in its submenu
};

// Walks the actions in order and, right after an action that owns a submenu, appends that
// submenu's rows one level deeper, so submenu entries follow the entry that opens them.
void collectLines(const QMenu& menu, int depth, QList<Line>& lines) {
    for (QAction* action : menu.actions()) {
        lines.append({action->objectName(),
                      action->isSeparator() ? QStringLiteral("-") : action->text(),
                      action->isEnabled(), depth});
        if (action->menu()) {
            collectLines(*action->menu(), depth + 1, lines);
        }
    }
}

// Takes a pointer to a member of MenuEntries so one table can name any entry; triggers it as a
// menu choice would and returns the action so its tick can be read.
QAction* triggerEntry(QAction* MenuEntries::*entry) {
    QAction* action = menuForm().entries().*entry;
    action->trigger();
    return action;
}
} // namespace

class Menu : public MenuFixture {};

TEST_F(Menu, HasItsEntriesInOrderWithTheirCaptions) {
    // Rows in menu order: disabled blank captions act as spacers, the five depth-one rows sit
    // under the online-help entry, and the edit entry is disabled.
    const Line expected[] = {
        {"mnuAbout", "About Ovra Cairo widget", true, 0},
        {"mnuBlank5", "-", true, 0},
        {"mnuProgramPreferences", "Widget Preferences", true, 0},
        {"mnublank1", "-", true, 0},
        {"mnuCoffee", "Donate a coffee with KoFi", true, 0},
        {"blank7", " ", false, 0},
        {"mnuHelpSplash", "Ovra One-Page Help", true, 0},
        {"mnuOnline", "Online Help and other options", true, 0},
        {"mnuWidgets", "See the other widgets", true, 1},
        {"mnuLatest", "Download Latest Version from Github", true, 1},
        {"mnuSupport", "Contact Support", true, 1},
        {"mnuFacebook", "Chat about the widget on Facebook", true, 1},
        {"mnuHelpHTM", "Open Help CHM", true, 1},
        {"blank2", " ", false, 0},
        {"mnuAppFolder", "Reveal Widget in File Manager", true, 0},
        {"blank4", " ", false, 0},
        {"menuRestart", "Reload Widget (F5)", true, 0},
        {"mnuEditWidget", "Edit Widget using...", false, 0}, // hidden until debugging
        {"mnuSwitchOff", "Switch off my functions", true, 0},
        {"mnuTurnFunctionsOn", "Turn all functions ON", true, 0},
        {"mnuseparator1", "-", true, 0},
        {"mnuLockWidget", "Lock Widget", true, 0},
        {"mnuHideWidget", "Hide Widget", true, 0},
        {"mnuQuit", "Close Widget", true, 0},
    };
    QList<Line> lines;
    collectLines(*menuForm().mnuMainMenu(), 0, lines);
    // Sizes are checked first so the per-row loop never indexes past the expected table.
    ASSERT_EQ(lines.size(), std::size(expected));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].name, expected[i].name) << "line " << i;
        EXPECT_EQ(lines[i].text, expected[i].text) << expected[i].name.toStdString();
        EXPECT_EQ(lines[i].enabled, expected[i].enabled) << expected[i].name.toStdString();
        EXPECT_EQ(lines[i].depth, expected[i].depth) << expected[i].name.toStdString();
    }
    // The edit entry is counted among the rows but stays hidden; only debug together with an
    // editor shows it, as the start-up test below checks.
    EXPECT_FALSE(menuForm().entries().mnuEditWidget->isVisible());
}

// Choosing an entry with the pointer is the end-to-end menu test's: from Qt
// 6.8 on, a popup opened by a synthetic press on the offscreen platform no
// longer takes QTest's synthetic clicks, while on a real X server it works.
TEST_F(Menu, ARightClickOnThePlanetOpensItAtThePointer) {
    QCursor::setPos(300, 200);
    QWidget* planet = fMain->planetForm()->window();
    planetWidget->setLocked(true);
    QTest::mouseClick(planet, Qt::RightButton, {}, QPoint(100, 100));
    QMenu* popup = menuForm().mnuMainMenu();
    ASSERT_TRUE(popup->isVisible());
    // The popup opens at the cursor, not at the point clicked inside the planet.
    EXPECT_EQ(popup->pos(), QPoint(300, 200));
}

TEST_F(Menu, LockWidgetTogglesTheLockTheTickAndTheStoredValue) {
    gblPreventDragging = QStringLiteral("0");
    // From unlocked, three triggers give 1, 0, 1; each one flips the stored key, the global, the
    // entry's tick and the planet's lock together.
    for (const char* expected : {"1", "0", "1"}) {
        const bool locked = QLatin1String(expected) == QLatin1String("1");
        QAction* entry = triggerEntry(&MenuEntries::mnuLockWidget);
        EXPECT_EQ(storedSetting(KEY_PREVENT_DRAGGING), QLatin1String(expected));
        EXPECT_EQ(gblPreventDragging, QLatin1String(expected));
        EXPECT_EQ(entry->isChecked(), locked);
        EXPECT_EQ(planetWidget->Locked(), locked);
    }
}

// The two function entries act as a pair, and switching off twice stays off. After all four steps,
// every other setting, in memory and on disk, must be unchanged, and no message may have been
// shown.
TEST_F(Menu, SwitchingFunctionsChangesOnlyTheTicksAndTheirKey) {
    // Every setting but gaugeFunctions, in memory and in the file.
    auto otherSettings = [this] {
        QStringList values;
        for (const SettingKey& key : settingsKeys()) {
            if (key.global != &gblGaugeFunctions) {
                values << *key.global << storedSetting(key.name);
            }
        }
        return values;
    };
    const struct {
        QAction* MenuEntries::*entry;
        const char* stored;
    } steps[] = {{&MenuEntries::mnuSwitchOff, "0"},
                 {&MenuEntries::mnuSwitchOff, "0"},
                 {&MenuEntries::mnuTurnFunctionsOn, "1"},
                 {&MenuEntries::mnuSwitchOff, "0"}};
    const QStringList before = otherSettings();
    for (const auto& step : steps) {
        triggerEntry(step.entry);
        const bool on = QLatin1String(step.stored) == QLatin1String("1");
        EXPECT_EQ(menuForm().entries().mnuTurnFunctionsOn->isChecked(), on) << step.stored;
        EXPECT_EQ(menuForm().entries().mnuSwitchOff->isChecked(), !on) << step.stored;
        EXPECT_EQ(gblGaugeFunctions, QLatin1String(step.stored));
        EXPECT_EQ(storedSetting(KEY_GAUGE_FUNCTIONS), QLatin1String(step.stored));
    }
    EXPECT_EQ(otherSettings(), before);
    EXPECT_TRUE(doubles.messageBox->calls.isEmpty());
}

namespace {
// An entry that opens a web address, the links-file key it reads, and the exact prompt it asks
// with.
struct LinkCase {
    QAction* MenuEntries::*entry;
    const char* key;
    QString prompt; // empty: checked by its ending only
};

// The widgets entry has no fixed prompt here; it is checked only by its ending and its mention of
// a browser window.
const LinkCase LINK_CASES[] = {
    {&MenuEntries::mnuCoffee, LINK_DONATE,
     QStringLiteral(" Help support the creation of more widgets like this, DO send us a coffee! "
                    "This button opens a browser window and connects to the Kofi donate page for "
                    "this widget). Will you be kind and proceed?")},
    {&MenuEntries::mnuWidgets, LINK_WIDGETS, QString()},
    {&MenuEntries::mnuLatest, LINK_DOWNLOAD,
     QStringLiteral("Download latest version of the program from github - this button opens a "
                    "browser window and connects to the widget download page where you can "
                    "check and download the latest .deb package for your system). Proceed?")},
    {&MenuEntries::mnuSupport, LINK_SUPPORT,
     QStringLiteral("Visiting the support page - this button opens a browser window and "
                    "connects to our Github issues page where you can send us a support query. "
                    "Proceed?")},
    {&MenuEntries::mnuFacebook, LINK_CHAT,
     QStringLiteral("Visiting the Facebook chat page - this button opens a browser window and "
                    "connects to our Facebook chat page. Proceed?")},
};

// One address per key, so each opened target shows which key it came from.
QString fTestAddress(const char* key) {
    return QStringLiteral("https://links.test/") + QLatin1String(key);
}
} // namespace

class MenuLinks : public MenuFixture {
protected:
    // Writes a links file in the program folder that maps each key, the source key included, to
    // its own address.
    void writeLinks() {
        QByteArray ini = "[links]\n";
        for (const char* key :
             {LINK_DONATE, LINK_WIDGETS, LINK_DOWNLOAD, LINK_SUPPORT, LINK_CHAT, LINK_SOURCE}) {
            ini += QByteArray(key) + '=' + fTestAddress(key).toUtf8() + '\n';
        }
        addProgramFile(QStringLiteral("resources/config/links.ini"), ini);
    }
};

// Each entry is triggered twice against the scripted answers No then Yes. The first asks and opens
// nothing. The second opens only its own address, with the program folder as the working folder.
TEST_F(MenuLinks, AskFirstAndOpenOnlyTheirOwnLinkAndOnlyOnYes) {
    writeLinks();
    for (const LinkCase& c : LINK_CASES) {
        doubles.shell->calls.clear();
        doubles.messageBox->calls.clear();
        doubles.messageBox->script = {MsgAnswer::No, MsgAnswer::Yes};
        triggerEntry(c.entry);
        EXPECT_TRUE(doubles.shell->calls.isEmpty()) << c.key;
        triggerEntry(c.entry);
        ASSERT_EQ(doubles.shell->calls.size(), 1) << c.key;
        EXPECT_EQ(doubles.shell->calls[0].target, fTestAddress(c.key));
        EXPECT_EQ(doubles.shell->calls[0].workingFolder, fProgramFolder());

        ASSERT_EQ(doubles.messageBox->calls.size(), 2) << c.key;
        // Only the first prompt is checked: a Yes/No box with the warning icon and the program
        // name as title.
        const auto& box = doubles.messageBox->calls[0];
        EXPECT_EQ(box.buttons, MsgButtons::YesNo);
        EXPECT_EQ(box.icon, MsgIcon::Exclamation);
        EXPECT_EQ(box.title, QStringLiteral("planet"));
        if (c.prompt.isEmpty()) {
            EXPECT_TRUE(box.text.endsWith(QStringLiteral("Do you wish to proceed?"))) << c.key;
            EXPECT_TRUE(box.text.contains(QStringLiteral("browser window"))) << c.key;
        } else {
            EXPECT_EQ(box.text, c.prompt);
        }
    }
}

// With no links file, every entry still asks and gets Yes, yet the shell is never called.
TEST_F(MenuLinks, WithoutTheLinksFileTheyStillAskButOpenNothing) {
    for (const LinkCase& c : LINK_CASES) {
        doubles.messageBox->script = {MsgAnswer::Yes};
        doubles.messageBox->calls.clear();
        triggerEntry(c.entry);
        EXPECT_EQ(doubles.messageBox->calls.size(), 1) << c.key;
    }
    EXPECT_TRUE(doubles.shell->calls.isEmpty());
}

// The preference window's handlers call these same commands, so two Yes answers open the donate
// and then the support address, in that order. The source key is read from the same file.
TEST_F(MenuLinks, ThePreferencesShareTheDonateAndSupportCommands) {
    writeLinks();
    doubles.messageBox->script = {MsgAnswer::Yes, MsgAnswer::Yes};
    mnuCoffee_ClickEvent();
    mnuSupport_ClickEvent();
    ASSERT_EQ(doubles.shell->calls.size(), 2);
    EXPECT_EQ(doubles.shell->calls[0].target, fTestAddress(LINK_DONATE));
    EXPECT_EQ(doubles.shell->calls[1].target, fTestAddress(LINK_SUPPORT));
    EXPECT_EQ(fLinkAddress(LINK_SOURCE), fTestAddress(LINK_SOURCE));
}

// Without the fixture's links file, lookups use the file the program carries, which must give each
// of the six keys an address starting with https.
TEST(ShippedLinks, TheProgramFolderCarriesEveryAddress) {
    setProgramFolderForTests(QString());
    for (const char* key :
         {LINK_DONATE, LINK_WIDGETS, LINK_DOWNLOAD, LINK_SUPPORT, LINK_CHAT, LINK_SOURCE}) {
        EXPECT_TRUE(fLinkAddress(key).startsWith(QStringLiteral("https://"))) << key;
    }
}

// The edit entry shows only when debug is 1 and an editor path is set; its caption then ends with
// that path.
TEST_F(Menu, StartUpSetsTheEditEntryFromDebugAndTheEditor) {
    const struct {
        const char* debug;
        const char* editor;
        bool visible;
    } cases[] = {
        {"1", "", false}, {"0", "/home/me/planet.vbp", false}, {"1", "/home/me/planet.vbp", true}};
    for (const auto& c : cases) {
        gblDebug = QLatin1String(c.debug);
        gblDefaultEditor = QLatin1String(c.editor);
        adjustMainControls();
        QAction* entry = menuForm().entries().mnuEditWidget;
        EXPECT_EQ(entry->isVisible(), c.visible) << c.debug << " " << c.editor;
        if (c.visible) {
            EXPECT_EQ(entry->text(), QStringLiteral("Edit Widget using /home/me/planet.vbp"));
        }
    }
}

TEST_F(Menu, StartUpSetsTheTicksAndTheHideCaption) {
    const struct {
        const char* functions;
        const char* preventDragging;
        const char* hidingTime;
        bool functionsOn;
        bool locked;
        const char* hideCaption;
    } cases[] = {
        {"1", "0", "9", true, false, "Hide Widget"},
        {"1", "0", "0", true, false, "Hide Widget for 1 min."},
        {"0", "1", "2", false, true, "Hide Widget for 10 min."},
        {"5", "7", "5", false, true, "Hide Widget for 60 min."},
    };
    // The menu is built on its first popup: set before that, its ticks and
    // captions show when it opens, as they do on a menu already built.
    for (const bool builtFirst : {true, false}) {
        // Each case unloads the menu, so whether it is built is decided again by builtFirst alone.
        for (const auto& c : cases) {
            unloadMenuForm();
            gblHidingMinutes = 0;
            if (builtFirst) {
                // When builtFirst is set, a popup builds the menu before start-up changes the
                // globals; otherwise adjustMainControls meets an unbuilt menu and must leave it
                // unbuilt.
                menuForm().popup(QPoint(40, 40));
            }
            gblGaugeFunctions = QLatin1String(c.functions);
            gblPreventDragging = QLatin1String(c.preventDragging);
            gblHidingTime = QLatin1String(c.hidingTime);
            adjustMainControls();
            EXPECT_EQ(menuForm().built(), builtFirst) << "start-up built the menu";
            menuForm().popup(QPoint(40, 40));
            const MenuEntries& menu = menuForm().entries();
            EXPECT_EQ(menu.mnuTurnFunctionsOn->isChecked(), c.functionsOn) << c.functions;
            EXPECT_EQ(menu.mnuSwitchOff->isChecked(), !c.functionsOn) << c.functions;
            EXPECT_EQ(menu.mnuLockWidget->isChecked(), c.locked) << c.preventDragging;
            EXPECT_EQ(planetWidget->Locked(), c.locked) << c.preventDragging;
            EXPECT_EQ(menu.mnuHideWidget->text(), QLatin1String(c.hideCaption)) << c.hidingTime;
        }
    }
}

// The lock and switch-off commands run while the menu is still unbuilt; the first popup must show
// their ticks and the edit caption as adjustMainControls left them.
TEST_F(Menu, TheFirstPopupShowsWhatCommandsChangedBeforeItWasBuilt) {
    gblGaugeFunctions = QStringLiteral("1");
    gblPreventDragging = QStringLiteral("0");
    gblDebug = QStringLiteral("1");
    gblDefaultEditor = QStringLiteral("/home/me/planet.vbp");
    adjustMainControls();
    mnuLockWidget_Click();
    mnuSwitchOff_Click();
    ASSERT_FALSE(menuForm().built());
    menuForm().popup(QPoint(40, 40));
    const MenuEntries& menu = menuForm().entries();
    EXPECT_TRUE(menu.mnuLockWidget->isChecked());
    EXPECT_TRUE(menu.mnuSwitchOff->isChecked());
    EXPECT_FALSE(menu.mnuTurnFunctionsOn->isChecked());
    EXPECT_TRUE(menu.mnuEditWidget->isVisible());
    EXPECT_EQ(menu.mnuEditWidget->text(), QStringLiteral("Edit Widget using /home/me/planet.vbp"));
}

TEST_F(Menu, FolderAndEditorCommandsExplainWhatWentWrong) {
    const QString editor = programFile(QStringLiteral("planet.vbp"));
    const QString goneFolder = programFile(QStringLiteral("gone"));
    const QString title = QStringLiteral("planet Widget Confirmation Message");
    const struct {
        QAction* MenuEntries::*entry;
        bool targetThere;
        bool shellAccepts;
        QString target; // what the shell is asked to open, when it is asked
        QString message;
        MsgIcon icon;
        QString messageTitle;
    } cases[] = {
        {&MenuEntries::mnuAppFolder, true, true, programDir.path(), {}, MsgIcon::None, {}},
        {&MenuEntries::mnuAppFolder, true, false, programDir.path(),
         QStringLiteral("Attempt to open folder failed."), MsgIcon::None, QStringLiteral("planet")},
        {&MenuEntries::mnuAppFolder,
         false,
         true,
         {},
         QStringLiteral("Having a bit of a problem opening a folder for this widget - ") +
             goneFolder + QStringLiteral(" It doesn't seem to have a valid working directory set."),
         MsgIcon::Exclamation,
         title},
        {&MenuEntries::mnuEditWidget, true, true, editor, {}, MsgIcon::None, {}},
        {&MenuEntries::mnuEditWidget, true, false, editor,
         QStringLiteral("Attempt to open the IDE for this widget failed."), MsgIcon::None,
         QStringLiteral("planet")},
        {&MenuEntries::mnuEditWidget,
         false,
         true,
         {},
         QStringLiteral("Having a bit of a problem opening an IDE for this widgt - ") + editor +
             QStringLiteral(" It doesn't seem to have a valid working directory set."),
         MsgIcon::Exclamation,
         title},
    };
    gblDefaultEditor = editor;
    for (const auto& c : cases) {
        doubles.shell->calls.clear();
        doubles.messageBox->calls.clear();
        doubles.shell->result = c.shellAccepts;
        // The editor file is removed each round and written again only when the target should
        // exist, so a missing case really has no file.
        QFile::remove(editor);
        if (c.targetThere) {
            addProgramFile(QStringLiteral("planet.vbp"));
            setProgramFolderForTests(programDir.path());
        } else {
            setProgramFolderForTests(goneFolder);
        }
        triggerEntry(c.entry);
        // The fixture folder is put back right after the trigger, so later rounds start from it.
        setProgramFolderForTests(programDir.path());
        if (c.target.isEmpty()) {
            EXPECT_TRUE(doubles.shell->calls.isEmpty()) << c.message.toStdString();
        } else {
            ASSERT_EQ(doubles.shell->calls.size(), 1) << c.target.toStdString();
            EXPECT_EQ(doubles.shell->calls[0].target, c.target);
            // Folder and editor opens pass no working folder, unlike the link entries, which pass
            // the program folder.
            EXPECT_TRUE(doubles.shell->calls[0].workingFolder.isEmpty());
        }
        if (c.message.isEmpty()) {
            EXPECT_TRUE(doubles.messageBox->calls.isEmpty()) << c.target.toStdString();
            continue;
        }
        ASSERT_EQ(doubles.messageBox->calls.size(), 1) << c.message.toStdString();
        EXPECT_EQ(doubles.messageBox->calls[0].text, c.message);
        EXPECT_EQ(doubles.messageBox->calls[0].icon, c.icon);
        EXPECT_EQ(doubles.messageBox->calls[0].title, c.messageTitle);
    }
}

namespace {
// A preferences window that records what is done to it; its stored position is
// what readPrefsPosition brings back.
struct FakePrefsWindow : IPrefsWindow {
    bool IsVisible() const override { return visible; }
    fw::FormWindowState WindowState() const override { return state; }
    void setWindowState(fw::FormWindowState value) override { state = value; }
    qint32 Left() const override { return left; }
    void setLeft(qint32 twips) override { left = twips; }
    qint32 Top() const override { return top; }
    void setTop(qint32 twips) override { top = twips; }
    qint32 Width() const override { return 9000; }
    qint32 Height() const override { return 7000; }
    // Copies the stored position and counts the read, so a test can tell whether the window was
    // placed as well as shown.
    void readPrefsPosition() override {
        ++positionReads;
        left = storedLeft;
        top = storedTop;
    }
    void showAndFocus() override { ++shows; }

    bool visible = false;
    fw::FormWindowState state = fw::WINDOW_NORMAL;
    // Left and top start at -1, so a position never read stays visible as such.
    qint32 left = -1;
    qint32 top = -1;
    qint32 storedLeft = 0;
    qint32 storedTop = 0;
    int positionReads = 0;
    int shows = 0;
};

// Hands ownership to installPrefsWindow and returns a reference into it, valid while that window
// stays installed.
FakePrefsWindow& installFakePrefs() {
    auto window = std::make_unique<FakePrefsWindow>();
    FakePrefsWindow& fake = *window;
    installPrefsWindow(std::move(window));
    return fake;
}
} // namespace

TEST_F(Menu, WidgetPreferencesLeavesAShownOrMaximisedWindowAlone) {
    const struct {
        bool visible;
        fw::FormWindowState state;
        fw::FormWindowState stateAfter;
        int shows;
    } cases[] = {{true, fw::WINDOW_NORMAL, fw::WINDOW_NORMAL, 0},
                 {true, fw::WINDOW_MINIMISED, fw::WINDOW_MINIMISED, 0},
                 {false, fw::WINDOW_MAXIMISED, fw::WINDOW_MAXIMISED, 0},
                 {false, fw::WINDOW_MINIMISED, fw::WINDOW_NORMAL, 1}};
    for (const auto& c : cases) {
        FakePrefsWindow& prefs = installFakePrefs();
        prefs.visible = c.visible;
        prefs.state = c.state;
        triggerEntry(&MenuEntries::mnuProgramPreferences);
        EXPECT_EQ(prefs.state, c.stateAfter) << c.visible << " " << c.state;
        EXPECT_EQ(prefs.shows, c.shows) << c.visible << " " << c.state;
        // The position is read exactly as often as the window is shown, so a window left alone
        // keeps where it is.
        EXPECT_EQ(prefs.positionReads, c.shows) << c.visible << " " << c.state;
    }
}

TEST_F(Menu, TheProgramHooksReachThePreferencesWindow) {
    FakePrefsWindow& prefs = installFakePrefs();
    // The hooks reach whichever window was installed last: visibility is read live and showPrefs
    // counts one show.
    EXPECT_FALSE(askHook(programHooks().prefsIsVisible));
    callHook(programHooks().showPrefs);
    EXPECT_EQ(prefs.shows, 1);
    prefs.visible = true;
    EXPECT_TRUE(askHook(programHooks().prefsIsVisible));
}

// The planet's tooltip is cleared when tooltips are off. When on, a hover shows the hint in the
// preferences font and size, while QToolTip's application-wide font is left unchanged.
TEST_F(Menu, ThePlanetsTooltipFollowsTheSettingInThePreferencesFont) {
    const QString hint = QStringLiteral("Use CTRL+mouse scrollwheel up/down to resize.");
    QWidget* planet = fMain->planetForm()->window();
    gblPrefsFont = QStringLiteral("DejaVu Serif");
    gblPrefsFontSize = QStringLiteral("11");
    const QFont everyOtherTooltip = QToolTip::font();
    for (const char* enabled : {"0", "1"}) {
        gblEnableTooltips = QLatin1String(enabled);
        setMainTooltips();
        const bool on = QLatin1String(enabled) == QLatin1String("1");
        EXPECT_EQ(planetWidget->Widget().ToolTip(), on ? hint : QString()) << enabled;

        // Any tip still showing is hidden and waited out first, so visibility after the hover
        // belongs to this round only.
        QToolTip::hideText();
        ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
        QHelpEvent hover(QEvent::ToolTip, QPoint(100, 100), planet->mapToGlobal(QPoint(100, 100)));
        QCoreApplication::sendEvent(planet, &hover);
        EXPECT_EQ(QToolTip::isVisible(), on) << enabled;
        if (on) {
            EXPECT_EQ(QToolTip::text(), hint);
            const QWidgetList windows = QApplication::topLevelWidgets();
            // The shown label is found as a visible top-level widget of Qt's internal tooltip
            // class, since QToolTip gives no handle to it.
            const auto tip = std::find_if(windows.cbegin(), windows.cend(), [](QWidget* w) {
                return w->isVisible() && w->inherits("QTipLabel");
            });
            ASSERT_NE(tip, windows.cend());
            EXPECT_EQ((*tip)->font().family(), QStringLiteral("DejaVu Serif"));
            EXPECT_DOUBLE_EQ((*tip)->font().pointSizeF(), 11.0);
        }
        EXPECT_EQ(QToolTip::font(), everyOtherTooltip) << "the planet's font stays its own";
    }
    // The framework's tooltip style keeps the same font name and size after both rounds.
    const fw::cWidgetBase& style = fw::Cairo().ToolTipWidget();
    EXPECT_EQ(style.FontName(), QStringLiteral("DejaVu Serif"));
    EXPECT_DOUBLE_EQ(style.FontSize(), 11.0);
    QToolTip::hideText();
}

TEST_F(Menu, OnePageHelpOpensCentredWithItsSoundAndAClickPutsItAway) {
    enableAllSounds();
    const struct {
        qint32 twipsPerPixel;
        QPoint topLeft;
    } cases[] = {{15, QPoint(620, 280)}, {0, QPoint(620, 280)}};
    for (const auto& c : cases) {
        doubles.sound->played.clear();
        gblTwipsPerPixelX = gblTwipsPerPixelY = c.twipsPerPixel;
        triggerEntry(&MenuEntries::mnuHelpSplash);
        HelpForm& help = helpForm();
        ASSERT_TRUE(help.isVisible());
        EXPECT_EQ(help.size(), QSize(681, 520));
        EXPECT_EQ(help.pos(), c.topLeft) << c.twipsPerPixel;
        QTest::mouseClick(&help, Qt::LeftButton, {}, QPoint(340, 260));
        EXPECT_FALSE(help.isVisible());
        EXPECT_EQ(doubles.sound->played,
                  QStringList({programFile(QStringLiteral("resources/sounds/till.wav")),
                               programFile(QStringLiteral("resources/sounds/ting.wav"))}));
    }
}

// Two monitors side by side: the one-page help opens centred on the
// monitor the planet is on, or on the primary one when it is on none.
TEST_F(Menu, HelpOpensCentredOnThePlanetsMonitor) {
    // Each monitor is 960 by 1080, and the help's top left is the monitor's centre less half its
    // size. For the right monitor that is 960 + 480 − 340 = 1100 and 540 − 260 = 280. A planet at
    // x 3000 is on neither monitor and falls back to the left one.
    doubles.screenMetrics->monitors = {QRect(0, 0, 960, 1080), QRect(960, 0, 960, 1080)};
    const struct {
        QPoint planet;
        int monitorLeft;
    } cases[] = {{{1200, 100}, 960}, {{100, 100}, 0}, {{3000, 100}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.planet.x());
        fMain->planetForm()->Move(c.planet.x(), c.planet.y());
        triggerEntry(&MenuEntries::mnuHelpSplash);
        EXPECT_EQ(helpForm().pos(), QPoint(c.monitorLeft + 480 - 340, 540 - 260));
        // The help is put away before the next case, so each trigger opens it afresh.
        helpForm().picHelp_Click();
    }
}

TEST_F(Menu, OnePageHelpClosesSilentlyWithSoundsOff) {
    enableAllSounds();
    // Every sound is enabled and then the master switch is turned off, so this switch alone must
    // silence the help.
    gblEnableSounds = QStringLiteral("0");
    triggerEntry(&MenuEntries::mnuHelpSplash);
    ASSERT_TRUE(helpForm().isVisible());
    helpForm().picHelp_Click();
    EXPECT_FALSE(helpForm().isVisible());
    EXPECT_TRUE(doubles.sound->played.isEmpty());
}

// Reload and close go through separate program hooks, each counted, so one entry never fires the
// other's hook.
TEST_F(Menu, ReloadAndCloseGoThroughTheProgramsOwnCalls) {
    int reloads = 0;
    int quits = 0;
    programHooks().reloadWidget = [&] { ++reloads; };
    programHooks().formUnload = [&] { ++quits; };
    triggerEntry(&MenuEntries::menuRestart);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(quits, 0);
    triggerEntry(&MenuEntries::mnuQuit);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(quits, 1);
}

TEST_F(Menu, HideWidgetHidesThePlanetUntilTheRevealTimerBringsItBack) {
    // Hiding sets opacity to zero, enables the reveal timer and stores hidden as 1; the last tick
    // shows the planet, stops the timer and stores 0.
    gblHidingMinutes = 1; // twelve ticks of the reveal timer
    triggerEntry(&MenuEntries::mnuHideWidget);
    EXPECT_TRUE(planetWidget->Hidden());
    EXPECT_DOUBLE_EQ(planetWidget->opacity(), 0.0);
    EXPECT_TRUE(frmTimer().revealWidgetTimer.Enabled());
    EXPECT_EQ(gblWidgetHidden, QStringLiteral("1"));
    EXPECT_EQ(storedSetting(KEY_WIDGET_HIDDEN), QStringLiteral("1"));
    // Ticks are run by calling the handler directly, so the count is exact and no real minute
    // passes.
    for (int tick = 1; tick < 12; ++tick) {
        frmTimer().revealWidgetTimer_Timer();
    }
    EXPECT_TRUE(planetWidget->Hidden()) << "eleven ticks are short of a minute";
    frmTimer().revealWidgetTimer_Timer();
    EXPECT_FALSE(planetWidget->Hidden());
    EXPECT_FALSE(frmTimer().revealWidgetTimer.Enabled());
    EXPECT_EQ(storedSetting(KEY_WIDGET_HIDDEN), QStringLiteral("0"));
}
