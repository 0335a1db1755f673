// What the preferences window knows of its controls once built: what each row
// and tab became, and the typed members filled by name, the first control of
// a name, never an empty member left for a handler to find.
#include "prefsFixture.h"

#include "prefs/model/prefsControls.h"
#include "prefs/pages/prefsUiFill.h"
#include "util/errorReport.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <array>
#include <bit>

namespace {

// Every member of the typed controls, in the order declared. They are all
// pointers to controls, which sit at the start of their objects.
static_assert(sizeof(PrefsUi) % sizeof(void*) == 0, "the members are pointers alone");
using UiMembers = std::array<const void*, sizeof(PrefsUi) / sizeof(void*)>;

UiMembers fMembers(const PrefsUi& ui) {
    return std::bit_cast<UiMembers>(ui);
}

// The built control a member holds; nullptr when it holds none of them.
QWidget* fBuiltControl(const PrefsControls& controls, const void* member) {
    for (QWidget* control : controls.all()) {
        if (static_cast<const void*>(control) == member) {
            return control;
        }
    }
    return nullptr;
}

// The number of the error the fill raised; 0 when it raised none.
int fFillError(PrefsControls& controls) {
    try {
        fillPrefsUi(controls);
    } catch (const planetError& error) {
        return error.number;
    }
    return 0;
}

PrefsControls fControlsWithout(const PrefsControls& built, const void* left) {
    PrefsControls controls;
    for (QWidget* control : built.all()) {
        if (static_cast<const void*>(control) != left) {
            controls.add(control);
        }
    }
    return controls;
}

// A control added ahead of the built ones.
PrefsControls fControlsAfter(QWidget* first, const PrefsControls& built) {
    PrefsControls controls;
    controls.add(first);
    for (QWidget* control : built.all()) {
        controls.add(control);
    }
    return controls;
}

QString fName(const char* name, const char* suffix = "") {
    return QString::fromUtf8(name) + QString::fromUtf8(suffix);
}

} // namespace

using PrefsControlsBuilt = PrefsFixture;

TEST_F(PrefsControlsBuilt, EveryRowAndTabKnowsTheControlsBuiltOfIt) {
    const PrefsControls& controls = load().controls();
    for (const PrefsRow* row : controls.tables.rows) {
        SCOPED_TRACE(row->name);
        const RowControls& built = controls.ofRow(*row);
        ASSERT_NE(built.control, nullptr);
        EXPECT_EQ(built.control->objectName(), fName(row->name));
        EXPECT_EQ(&controls.rowControl(*row), built.control);
        EXPECT_EQ(built.label != nullptr, row->label != nullptr);
        if (built.label) {
            EXPECT_EQ(built.label->objectName(), fName(row->name, "Label"));
        }
        EXPECT_EQ(built.note != nullptr, row->note != nullptr);
        if (built.note) {
            EXPECT_EQ(built.note->objectName(), fName(row->name, "Note"));
        }
    }
    for (const PrefsTab& tab : controls.tables.tabs) {
        SCOPED_TRACE(tab.key);
        const TabControls& built = controls.ofTab(tab);
        ASSERT_NE(built.button, nullptr);
        ASSERT_NE(built.image, nullptr);
        ASSERT_NE(built.imageClicked, nullptr);
        ASSERT_NE(built.label, nullptr);
        ASSERT_NE(built.page, nullptr);
        EXPECT_EQ(built.button->objectName(), fName(tab.button));
        EXPECT_EQ(built.image->objectName(), fName(tab.image));
        EXPECT_EQ(built.imageClicked->objectName(), fName(tab.imageClicked));
        EXPECT_EQ(built.label->objectName(), fTabLabelName(tab));
        EXPECT_EQ(built.page->objectName(), fName(tab.page));
        EXPECT_EQ(built.inner != nullptr, tab.innerFrame);
        if (built.inner) {
            EXPECT_EQ(built.inner->objectName(), fName(tab.page, "Inner"));
        }
    }
}

TEST_F(PrefsControlsBuilt, ARowOrTabNotBuiltHasNoControlsAndItsControlIsError91) {
    const PrefsControls& controls = load().controls();
    const PrefsRow elsewhere{.name = "chkElsewhere", .kind = ControlKind::CheckBox, .at = {}};
    EXPECT_EQ(controls.ofRow(elsewhere).control, nullptr);
    EXPECT_EQ(controls.ofRow(elsewhere).label, nullptr);
    EXPECT_EQ(controls.ofRow(elsewhere).note, nullptr);
    int error = 0;
    try {
        controls.rowControl(elsewhere);
    } catch (const planetError& raised) {
        error = raised.number;
    }
    EXPECT_EQ(error, 91);
    const PrefsTab nowhere{};
    EXPECT_EQ(controls.ofTab(nowhere).button, nullptr);
    EXPECT_EQ(controls.ofTab(nowhere).page, nullptr);
}

// A member the fill forgot, or one pointing at a control of another window,
// would be found only by the handler that reaches it.
TEST_F(PrefsControlsBuilt, EveryTypedMemberIsTheFirstControlOfItsName) {
    const PrefsControls& controls = load().controls();
    for (const void* member : fMembers(controls.ui)) {
        QWidget* control = fBuiltControl(controls, member);
        ASSERT_NE(control, nullptr);
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_EQ(fNamedControl(controls, control->objectName()), control);
    }
}

TEST_F(PrefsControlsBuilt, AMissingControlIsError91AndLeavesNoMemberFilled) {
    const PrefsControls& built = load().controls();
    for (const void* member : fMembers(built.ui)) {
        const QWidget* control = fBuiltControl(built, member);
        ASSERT_NE(control, nullptr);
        SCOPED_TRACE(control->objectName().toStdString());
        PrefsControls without = fControlsWithout(built, member);
        EXPECT_EQ(fFillError(without), 91);
        for (const void* left : fMembers(without.ui)) {
            EXPECT_EQ(left, nullptr);
        }
    }
}

// The first control of a name fills its member; one of another class under
// that name is as good as none.
TEST_F(PrefsControlsBuilt, TheFirstControlOfANameFillsItsMember) {
    const PrefsControls& built = load().controls();
    QWidget parent;
    auto* sameName = new QPushButton(&parent);
    sameName->setObjectName(QStringLiteral("btnSave"));
    auto* otherClass = new QLabel(&parent);
    otherClass->setObjectName(QStringLiteral("btnSave"));

    PrefsControls after = fControlsWithout(built, nullptr);
    after.add(sameName);
    ASSERT_EQ(fFillError(after), 0);
    EXPECT_EQ(after.ui.btnSave, built.ui.btnSave);

    PrefsControls before = fControlsAfter(sameName, built);
    ASSERT_EQ(fFillError(before), 0);
    EXPECT_EQ(before.ui.btnSave, sameName);

    PrefsControls otherFirst = fControlsAfter(otherClass, built);
    EXPECT_EQ(fFillError(otherFirst), 91);
    EXPECT_EQ(otherFirst.ui.btnSave, nullptr);
}
