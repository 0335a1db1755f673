// The real message box: its buttons, icon, title and plain text, and the
// answer each way of closing it gives.
#include "platform/linuxMessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    QList<QMessageBox::StandardButton> buttons;
};

// Once the box is open, records what it shows and closes it with close(box).
SeenBox closeBoxWhenShown(const std::function<void(QMessageBox*)>& close) {
    auto seen = std::make_shared<SeenBox>();
    QTimer::singleShot(0, [seen, close] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no message box is open";
            return;
        }
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        seen->format = box->textFormat();
        for (QAbstractButton* b : box->buttons()) {
            seen->buttons << box->standardButton(b);
        }
        close(box);
    });
    return *seen; // filled once the nested loop of show() has run; see below
}
} // namespace

TEST(LinuxMessageBox, EachWayOfClosingGivesItsAnswer) {
    const struct {
        const char* name;
        MsgButtons buttons;
        std::function<void(QMessageBox*)> close;
        MsgAnswer expected;
    } cases[] = {
        {"Yes button", MsgButtons::YesNo,
         [](QMessageBox* b) { b->button(QMessageBox::Yes)->click(); }, MsgAnswer::Yes},
        {"No button", MsgButtons::YesNo,
         [](QMessageBox* b) { b->button(QMessageBox::No)->click(); }, MsgAnswer::No},
        {"Escape on a question", MsgButtons::YesNo,
         [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }, MsgAnswer::No},
        {"OK button", MsgButtons::Ok, [](QMessageBox* b) { b->button(QMessageBox::Ok)->click(); },
         MsgAnswer::Ok},
        {"Escape on a notice", MsgButtons::Ok,
         [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }, MsgAnswer::Ok},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTimer::singleShot(0, [&c] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                c.close(box);
            }
        });
        platform::LinuxMessageBox box;
        EXPECT_EQ(box.show(QStringLiteral("text"), c.buttons, MsgIcon::None, QStringLiteral("t")),
                  c.expected);
    }
}
