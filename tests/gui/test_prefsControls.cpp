// Finding the preferences window's controls by name: the first of a name in
// the order they were added, and a control under the name it bears now.
#include "prefs/model/prefsControls.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {
QWidget* fNamed(QWidget& parent, const char* name) {
    auto* control = new QLabel(&parent);
    control->setObjectName(QString::fromUtf8(name));
    return control;
}
} // namespace

TEST(PrefsControls, FindsTheFirstOfANameAndFollowsARename) {
    QWidget parent;
    PrefsControls controls;
    QWidget* first = fNamed(parent, "lblShared");
    QWidget* second = fNamed(parent, "lblShared");
    QWidget* other = fNamed(parent, "lblOther");
    for (QWidget* control : {first, second, other}) {
        controls.add(control);
    }
    EXPECT_EQ(controls.find(QStringLiteral("lblShared")), first);
    EXPECT_EQ(controls.find(QStringLiteral("lblOther")), other);
    EXPECT_EQ(controls.find(QStringLiteral("lblMissing")), nullptr);

    first->setObjectName(QStringLiteral("lblRenamed"));
    EXPECT_EQ(controls.find(QStringLiteral("lblShared")), second);
    EXPECT_EQ(controls.find(QStringLiteral("lblRenamed")), first);
    other->setObjectName(QStringLiteral("lblGone"));
    EXPECT_EQ(controls.find(QStringLiteral("lblOther")), nullptr);
}
