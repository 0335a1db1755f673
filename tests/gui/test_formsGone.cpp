// Commands and ticks that find the planet's forms gone: each reports Error 91
// under the name of its own procedure, once per failed step, and carries on
// with what it can still do.
#include "placementFixture.h"

#include "core/Module1.h"
#include "menu/menuForm.h"
#include "menu/menuHooks.h"
#include "placement/displayGeometry.h"
#include "placement/frmTimer.h"
#include "settings/globals.h"
#include "settings/settingsKeyNames.h"
#include "util/programHooks.h"
#include "widgets/cfMain.h"
#include "widgets/helpForm.h"

#include <QAction>
#include <functional>

// Every case runs with the program's and the menu's hooks installed as in the running program, and
// the menu and help forms that the cases open are unloaded before the base fixture tears down.
class FormsGone : public PlacementFixture {
protected:
    void SetUp() override {
        PlacementFixture::SetUp();
        installProgramHooks();
        installMenuHooks();
    }
    void TearDown() override {
        unloadMenuForm();
        unloadHelpForm();
        PlacementFixture::TearDown();
    }
};

TEST_F(FormsGone, EachReportsError91UnderItsOwnProcedureAndCarriesOn) {
    // This wraps a pointer to a MenuEntries member in an action that looks the entry up on the
    // menu form when the case runs, not when the table is built.
    const auto menuEntry = [](QAction* MenuEntries::*entry) {
        return [entry] { (menuForm().entries().*entry)->trigger(); };
    };
    struct Case {
        const char* name;
        std::function<void()> act;
        // Each entry stands for one expected box, in order. Quit lists cfMain's Form_Unload twice
        // because it fails at two steps.
        QStringList procedures; // "<procedure> of <module>", one per report
        std::function<void()> thenAlso;
    };
    // This is captured by reference, so the Hide Widget case's act can record the value and its
    // check can compare against it afterwards.
    QString hiddenBefore;
    const Case cases[] = {
        {"the screen rules", mainScreen, {"mainScreen of Module Module1"}, [] {}},
        {"quit",
         [] {
             // The leading blank is kept. The case expects the settings text "maximiseFormX= 7"
             // and exactly one program end, even after its two reports.
             gblMaximiseFormX = QStringLiteral(" 7");
             Form_Unload();
         },
         {"Form_Unload of Class Module cfMain", "Form_Unload of Class Module cfMain"},
         [&] {
             EXPECT_TRUE(settingsText().contains(QStringLiteral("maximiseFormX= 7")));
             EXPECT_EQ(programEnds, 1) << "and still ends";
         }},
        {"the reveal and settings ticks",
         [&] {
             storeSetting(KEY_UNHIDE, QStringLiteral("true"));
             // With no hiding minutes and the reveal timer on, the failing ticks still switch the
             // timer off, store the hidden flag as "0" and clear the unhide key.
             gblHidingMinutes = 0;
             frmTimer().revealWidgetTimer.setEnabled(true);
             frmTimer().revealWidgetTimer_Timer();
             frmTimer().settingsTimer_Timer();
         },
         {"revealWidgetTimer_Timer of Form frmTimer", "settingsTimer_Timer of Form frmTimer"},
         [&] {
             EXPECT_FALSE(frmTimer().revealWidgetTimer.Enabled());
             EXPECT_EQ(storedSetting(KEY_WIDGET_HIDDEN), QStringLiteral("0"));
             EXPECT_TRUE(storedSetting(KEY_UNHIDE).isEmpty());
         }},
        {"the timer form's hiding",
         [] { hideWidgetForAWhile(); },
         {"hideWidgetForAWhile of Form frmTimer"},
         [&] {
             // Hiding still arms the reveal timer and stores the hidden flag as "1", even though
             // it reported a failure.
             EXPECT_TRUE(frmTimer().revealWidgetTimer.Enabled());
             EXPECT_EQ(storedSetting(KEY_WIDGET_HIDDEN), QStringLiteral("1"));
         }},
        {"Lock Widget",
         menuEntry(&MenuEntries::mnuLockWidget),
         {"mnuLockWidget_Click_Error of Form menuForm"},
         [] {}},
        {"About", menuEntry(&MenuEntries::mnuAbout), {"aboutClickEvent of Module Module1"}, [] {}},
        {"Hide Widget, stopping at the first failure",
         [&] {
             storeSetting(KEY_WIDGET_HIDDEN, QStringLiteral("0"));
             // Only one report is expected, because the command stops at its first failure. The
             // hidden global, the stored flag and the reveal timer must therefore stay as set
             // here.
             hiddenBefore = gblWidgetHidden = QStringLiteral("0");
             (menuForm().entries().mnuHideWidget)->trigger();
         },
         {"mnuHideWidget_Click of Form menuForm"},
         [&] {
             EXPECT_FALSE(frmTimer().revealWidgetTimer.Enabled());
             EXPECT_EQ(gblWidgetHidden, hiddenBefore);
             EXPECT_EQ(storedSetting(KEY_WIDGET_HIDDEN), QStringLiteral("0"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with the forms unloaded, the reveal timer off and no boxes recorded, so
        // one case's state cannot pass or fail the next.
        fMain->unloadForms();
        frmTimer().revealWidgetTimer.setEnabled(false);
        doubles.messageBox->calls.clear();
        c.act();
        QStringList expected;
        for (const QString& procedure : c.procedures) {
            // Each expected text is the fixed Error 91 wording, then "in procedure ", then the
            // procedure name.
            expected << QStringLiteral("Error 91 (Object variable or With block variable not set) "
                                       "in procedure ") +
                            procedure;
        }
        // The comparison is ordered and exact, so a missing, extra or reordered report fails.
        EXPECT_EQ(boxTexts(), expected);
        c.thenAlso();
    }
}
