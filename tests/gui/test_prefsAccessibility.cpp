// The preferences window as a screen reader and a keyboard meet it: Qt's
// accessibility tree of the loaded window, the tab row, the keyboard path
// through a page, and the planet's menu by keyboard.
#include "prefsFixture.h"

#include "framework/cForm.h"
#include "menu/menuForm.h"
#include "prefs/pages/prefsTabs.h"
#include "settings/settingsKeyNames.h"
#include "widgets/cfMain.h"
#include "widgets/cwPlanet.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <functional>

namespace {

// Every interface below root, depth first.
void walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface&)>& visit) {
    // Depth first: each child is visited, then its own children, then the next sibling; null
    // children are skipped.
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface* child = root->child(i)) {
            visit(*child);
            walk(child, visit);
        }
    }
}

QAccessibleInterface* fInterface(QWidget& widget) {
    return QAccessible::queryAccessibleInterface(&widget);
}

// What a screen reader learns of the window with one tab selected.
struct ReaderView {
    QStringList unnamed;  // focusable, showing, but no name
    QStringList pageTabs; // "name|description", in tree order
    // Holds only the names of the page tabs whose state is selected.
    QStringList selectedTabs;
};

ReaderView fReaderView(QWidget& window) {
    ReaderView view;
    // A page tab is added to pageTabs and, when selected, to selectedTabs; any node is also
    // checked for being focusable and shown but unnamed.
    walk(fInterface(window), [&](QAccessibleInterface& each) {
        const QAccessible::State state = each.state();
        if (each.role() == QAccessible::PageTab) {
            view.pageTabs << each.text(QAccessible::Name) + QLatin1Char('|') +
                                 each.text(QAccessible::Description);
            if (state.selected) {
                view.selectedTabs << each.text(QAccessible::Name);
            }
        }
        // Invisible nodes are skipped, so controls on pages that are not shown do not count as
        // unnamed.
        if (state.focusable && !state.invisible && each.text(QAccessible::Name).isEmpty()) {
            view.unnamed << each.object()->objectName();
        }
    });
    return view;
}

} // namespace

class PrefsAccessibility : public PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        // Accessibility is turned on for each test so that interfaces are built; TearDown turns it
        // off before the fixture's own teardown, the reverse of the SetUp order.
        QAccessible::setActive(true);
    }
    void TearDown() override {
        QAccessible::setActive(false);
        PrefsFixture::TearDown();
    }

    // The window opened with lastSelectedTab = key, active, as a user meets it.
    PlanetPrefs& openAt(const QByteArray& key) {
        // The settings text is a key=value line ending in CRLF, and it picks the tab the window
        // opens on.
        useSettings("lastSelectedTab=" + key + "\r\n");
        PlanetPrefs& prefs = load();
        prefs.showAndFocus();
        // The keyboard tests send keys to the focus widget, so the window must be active first.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&prefs));
        return prefs;
    }
    static QString focused() {
        // An empty name is returned when nothing has focus, so a comparison fails instead of
        // reading through a null pointer.
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Each press goes to whatever holds focus at that moment, so a series of presses follows
        // focus as it moves.
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }
};

TEST_F(PrefsAccessibility, EveryPageShowsEightNamedPageTabsAndNoFocusableControlWithoutAName) {
    PlanetPrefs& prefs = openAt("general");
    const QStringList expectedTabs = {
        "General|General",   "Config.|Configuration",   "Fonts|Fonts",   "Sounds|Sounds",
        "Position|Position", "Development|Development", "Window|Window", "About|About"};
    // Each tab is clicked in turn; all eight tabs must still be listed with name and description,
    // exactly one must be selected with its label, and no focusable control may be unnamed.
    for (const PrefsTab& tab : prefsTabs()) {
        prefs.picButtonMouseUpEvent(tab);
        const ReaderView view = fReaderView(prefs);
        EXPECT_EQ(view.pageTabs, expectedTabs) << tab.key;
        EXPECT_EQ(view.selectedTabs, QStringList{QString::fromUtf8(tab.label)}) << tab.key;
        EXPECT_EQ(view.unnamed, QStringList{}) << tab.key;
    }
}

TEST_F(PrefsAccessibility, ControlsAreNamedByTheirLabelDescribedByTheirNoteAndTiedToTheLabel) {
    load();
    const struct {
        const char* control;
        const char* name;
        const char* descriptionStart; // nullptr: not looked at
    } cases[] = {
        {"sliGaugeSize", "Gauge Size", "Adjust to a percentage of the original size."},
        {"cmbScrollWheelDirection", "Mouse Wheel Resize", "The scroll-wheel resizing direction"},
        {"txtPrefsFont", "Config Window Font", "Choose a font to be used"},
        {"txtPrefsFontSize", "Font Size", "The chosen font size *"},
        // No note: the tooltip describes it, as it always did.
        {"txtLandscapeHoffset", "Landscape Left X pos", "Field to hold the horizontal offset"},
        {"cmbWidgetPosition", "Widget Position by Percent", "Tablets only."},
        {"txtDblClickCommand", "DblClick Command", "Default command to run"},
        {"cmbWindowLevel", "Window Level", "This setting controls the relative layering"},
        {"sliOpacity", "Opacity", "Set the program transparency level. *"},
        // A check box with a label keeps its own caption after it, without the "*".
        {"chkGenStartup", "Auto Start: Run this widget at Login", nullptr},
        {"chkIgnoreMouse", "Ignore Mouse", "Checking this box causes the program to ignore"},
        // No label of its own: the labelled row above it, or the page.
        {"cmbHidingTime", "Hiding", nullptr},
        {"btnOpenFile", "Open File", nullptr},
        {"txtAboutText", "About", nullptr},
        {"btnSave", "Save", nullptr},
    };
    for (const auto& c : cases) {
        // Each control is found by its object name; only the start of a description is compared,
        // because the notes run longer than the cases.
        QWidget& control = *fNamedControl(prefsForm().controls(), QString::fromUtf8(c.control));
        QAccessibleInterface* reader = fInterface(control);
        ASSERT_NE(reader, nullptr) << c.control;
        EXPECT_EQ(reader->text(QAccessible::Name), QString::fromUtf8(c.name)) << c.control;
        if (c.descriptionStart) {
            EXPECT_TRUE(reader->text(QAccessible::Description).startsWith(c.descriptionStart))
                << c.control << ": " << reader->text(QAccessible::Description).toStdString();
        }
    }
    // Every label of a row is its control's buddy and the reader's label of it.
    int tied = 0;
    for (QWidget* each : prefsForm().controls().all()) {
        auto* label = qobject_cast<QLabel*>(each);
        // Only labels whose object name ends in "Label" count, and chopped(5) drops those five
        // letters, so a label named "sliOpacityLabel" would be matched to "sliOpacity".
        if (!label || !label->objectName().endsWith(QLatin1String("Label"))) {
            continue;
        }
        QWidget* control = fNamedControl(prefsForm().controls(), label->objectName().chopped(5));
        ASSERT_NE(control, nullptr) << label->objectName().toStdString();
        EXPECT_EQ(label->buddy(), control) << label->objectName().toStdString();
        // The Label relations list the interfaces that label this control, and the label widget
        // must be among them.
        const auto relations = fInterface(*control)->relations(QAccessible::Label);
        EXPECT_TRUE(std::any_of(relations.begin(), relations.end(), [&](const auto& r) {
            return r.first->object() == label;
        })) << label->objectName().toStdString();
        ++tied;
    }
    // This lower bound makes the test fail if the loop found too few labels to check.
    EXPECT_GE(tied, 20); // the labels of the tables were all found
    // A list says what it sets; the item it shows is its value.
    auto& direction = control<QComboBox>("cmbScrollWheelDirection");
    // Index 1 shows "down", and a combo box reports its current item as its value.
    direction.setCurrentIndex(1);
    EXPECT_EQ(fInterface(direction)->text(QAccessible::Value), QStringLiteral("down"));
    EXPECT_EQ(fInterface(direction)->text(QAccessible::Name), QStringLiteral("Mouse Wheel Resize"));
    ASSERT_EQ(fInterface(direction)->childCount(), 1) << "its items stay reachable";
    // Its one accessible child is the popup's list view, so the items can still be reached.
    EXPECT_EQ(fInterface(direction)->child(0)->object(), static_cast<QObject*>(direction.view()));
}

TEST_F(PrefsAccessibility, CtrlTabAndCtrlPageKeysWalkTheTabsBothWaysWrappingAndStoreThemAsAClick) {
    // The test starts on the last tab, so the first Ctrl+Tab has to wrap round to "general".
    PlanetPrefs& prefs = openAt("about");
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* tab;
    } steps[] = {
        {Qt::Key_Tab, Qt::ControlModifier, "general"}, // wraps past the last
        {Qt::Key_PageDown, Qt::ControlModifier, "config"},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "general"},
        {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, "about"}, // wraps past the first
        {Qt::Key_PageUp, Qt::ControlModifier, "window"},
    };
    // After each key the stored last tab must change as a click would change it, that tab's page
    // group box must be showing, and focus must stay on the tab's button.
    for (const auto& step : steps) {
        press(step.key, step.modifiers);
        const PrefsTab& tab = *fFindPrefsTab(step.tab);
        EXPECT_EQ(storedSetting(KEY_LAST_SELECTED_TAB), QString::fromUtf8(step.tab));
        EXPECT_TRUE(control<QGroupBox>(tab.page).isVisible()) << step.tab;
        EXPECT_EQ(focused(), QString::fromUtf8(tab.button)) << "the focus is on the tab row";
    }
    EXPECT_TRUE(prefs.isVisible());
}

TEST_F(PrefsAccessibility, TabRunsDownThePageThenTheButtonRowAndTheArrowsWorkTheTabRow) {
    openAt("config");
    // Opening at "config" puts focus on that tab's button.
    EXPECT_EQ(focused(), QStringLiteral("fraConfigButton"));
    const QStringList path = {"sliGaugeSize",      "cmbScrollWheelDirection",
                              "chkEnableTooltips", "chkEnableBalloonTooltips",
                              "chkShowTaskbar",    "btnHelp",
                              "btnSave",           "btnCancel",
                              "fraConfigButton"};
    QStringList walked;
    // Tab is pressed exactly as many times as the expected path is long, so a correct walk ends
    // back on fraConfigButton.
    for (int i = 0; i < path.size(); ++i) {
        press(Qt::Key_Tab);
        walked << focused();
    }
    EXPECT_EQ(walked, path) << "hidden pages are never reached";
    // The arrow keys move focus along the tab row without choosing a tab, so the stored tab stays
    // "config".
    press(Qt::Key_Right);
    EXPECT_EQ(focused(), QStringLiteral("fraFontsButton"));
    EXPECT_EQ(storedSetting(KEY_LAST_SELECTED_TAB), QStringLiteral("config"))
        << "moved, not chosen";
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    // From Fonts, three Left presses go to Config, then General, then wrap round to About.
    press(Qt::Key_Left); // past the first, round to the last
    EXPECT_EQ(focused(), QStringLiteral("fraAboutButton"));
    // Space chooses the tab that has focus.
    press(Qt::Key_Space);
    EXPECT_EQ(storedSetting(KEY_LAST_SELECTED_TAB), QStringLiteral("about"));
    EXPECT_TRUE(control<QGroupBox>("fraAbout").isVisible());
    // Escape closes the window, which leaves the form unloaded.
    press(Qt::Key_Escape);
    EXPECT_FALSE(prefsFormLoaded()) << "Escape is Close";
}

TEST_F(PrefsAccessibility, TabReachesEverySettingOfThePageShownAndNothingOfTheOthers) {
    PlanetPrefs& prefs = openAt("general");
    for (const PrefsTab& tab : prefsTabs()) {
        prefs.picButtonMouseUpEvent(tab);
        QStringList walked;
        // Tab is pressed until focus returns to this tab's own button, with a cap of 40 presses so
        // a walk that never comes round still ends.
        for (int i = 0; i < 40 && (walked.isEmpty() || walked.back() != tab.button); ++i) {
            press(Qt::Key_Tab);
            walked << focused();
        }
        ASSERT_EQ(walked.back(), QString::fromUtf8(tab.button)) << "the walk came round";
        for (const PrefsRow& row : tab.rows()) {
            QWidget& control = *fNamedControl(prefs.controls(), QString::fromUtf8(row.name));
            // Only setting rows that are visible and enabled must be reached; hidden or disabled
            // controls are exempt.
            if (row.setting && control.isVisibleTo(&prefs) && control.isEnabled()) {
                EXPECT_TRUE(walked.contains(QString::fromUtf8(row.name))) << row.name;
            }
        }
        for (const QString& name : walked) {
            // The loop climbs to the nearest QGroupBox, which is the page; a control with no such
            // parent, like those in the button row, passes.
            const QWidget* page = fNamedControl(prefs.controls(), name)->parentWidget();
            while (page && !qobject_cast<const QGroupBox*>(page)) {
                page = page->parentWidget();
            }
            EXPECT_TRUE(!page || page->objectName() == QString::fromUtf8(tab.page))
                << name.toStdString() << " on a hidden page";
        }
    }
}

TEST_F(PrefsAccessibility, TheMenuKeyAndShiftF10OpenThePlanetMenuAtItsMiddleAndTheWindowIsNamed) {
    QWidget& window = *fMain->planetForm()->window();
    QAccessibleInterface* reader = fInterface(window);
    // The planet window must carry an accessible name and a resize hint as its description.
    EXPECT_EQ(reader->text(QAccessible::Name), QStringLiteral("planet"));
    EXPECT_EQ(reader->text(QAccessible::Description),
              QStringLiteral("Use CTRL+mouse scrollwheel up/down to resize."));
    planetWidget->setZoom(0.5);
    const QPoint middle = window.mapToGlobal(QPoint(150, 156)); // (15 + 285, 27 + 285) x 0.5
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool opens;
    } keys[] = {
        {Qt::Key_Menu, Qt::NoModifier, true},
        {Qt::Key_F10, Qt::ShiftModifier, true},
        {Qt::Key_F10, Qt::NoModifier, false},
        {Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier, false},
    };
    for (const auto& k : keys) {
        QMenu& menu = *menuForm().mnuMainMenu();
        // The menu is hidden first so that each case starts closed, and its visibility then
        // reflects only this key.
        menu.hide();
        QTest::keyClick(&window, k.key, k.modifiers);
        EXPECT_EQ(menu.isVisible(), k.opens) << k.key << " " << k.modifiers;
        if (k.opens) {
            // The menu opens with its top-left corner at the planet's middle, mapped to global
            // coordinates.
            EXPECT_EQ(menu.pos(), middle);
        }
    }
}
