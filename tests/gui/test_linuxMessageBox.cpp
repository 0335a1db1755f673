// The real message box: its buttons, icon, title and plain text, and the
// answer each way of closing it gives.
#include "platform/linux/linuxMessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {
using CloseBox = std::function<void(QMessageBox*)>;

// What the open box showed, copied by closeNextBox just before it closes the box; buttons come in
// the box's own order, so callers sort before comparing.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    QList<QMessageBox::StandardButton> buttons;
};

// Returns the first visible message box among the top-level windows, or nullptr while none is up
// yet, so an early timer finds nothing and tries again.
QMessageBox* fOpenBox() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

// Once the box is open (inside show()'s nested loop), records what it shows
// into seen and closes it with close.
void closeNextBox(CloseBox close, SeenBox* seen = nullptr, int triesLeft = 100) {
    // The timer fires from inside the loop that show() runs, because show() does not return until
    // the box closes. Each miss schedules another try 10 ms later. Starting from 100, that allows
    // 101 tries, about a second, before it gives up without closing anything.
    QTimer::singleShot(10, [close, seen, triesLeft] {
        QMessageBox* box = fOpenBox();
        if (!box) {
            if (triesLeft > 0) {
                closeNextBox(close, seen, triesLeft - 1);
            }
            return;
        }
        if (seen) {
            *seen = {box->windowTitle(), box->text(), box->icon(), box->textFormat(), {}};
            // standardButton maps each button back to its role, so the check does not depend on
            // captions.
            for (QAbstractButton* b : box->buttons()) {
                seen->buttons << box->standardButton(b);
            }
        }
        // The closer runs while the box is still inside its loop, so the pending show() returns
        // the answer this way of closing gives.
        close(box);
    });
}

// Builds a closer that clicks the box's button of the given role; the role must be one the box
// actually has.
CloseBox clickButton(QMessageBox::StandardButton which) {
    return [which](QMessageBox* box) { box->button(which)->click(); };
}

void pressEscape(QMessageBox* box) {
    QTest::keyClick(box, Qt::Key_Escape);
}
} // namespace

// Escape on a Yes/No question answers No and on an OK notice answers OK, so in these cases closing
// without a button is not read as a Yes.
TEST(LinuxMessageBox, EachWayOfClosingGivesItsAnswer) {
    const struct {
        const char* name;
        MsgButtons buttons;
        CloseBox close;
        MsgAnswer expected;
    } cases[] = {
        {"Yes button", MsgButtons::YesNo, clickButton(QMessageBox::Yes), MsgAnswer::Yes},
        {"No button", MsgButtons::YesNo, clickButton(QMessageBox::No), MsgAnswer::No},
        {"Escape on a question", MsgButtons::YesNo, pressEscape, MsgAnswer::No},
        {"OK button", MsgButtons::Ok, clickButton(QMessageBox::Ok), MsgAnswer::Ok},
        {"Escape on a notice", MsgButtons::Ok, pressEscape, MsgAnswer::Ok},
    };
    // One box object serves every case; each closer is armed before its show() call because that
    // call blocks.
    platform::LinuxMessageBox box;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        closeNextBox(c.close);
        EXPECT_EQ(box.show(QStringLiteral("text"), c.buttons, MsgIcon::None, QStringLiteral("t")),
                  c.expected);
    }
}

TEST(LinuxMessageBox, ShowsTitleIconButtonsAndTheTextAsTyped) {
    // The text mixes markup, a backslash and an ampersand, so it would look different if taken as
    // rich text; the box must report it unchanged and as plain text.
    const QString text = QStringLiteral("Open <b>C:\\a&b</b>?");
    const struct {
        MsgButtons buttons;
        MsgIcon icon;
        QMessageBox::Icon expectedIcon;
        QList<QMessageBox::StandardButton> expectedButtons;
    } cases[] = {
        {MsgButtons::YesNo,
         MsgIcon::Exclamation,
         QMessageBox::Warning,
         {QMessageBox::Yes, QMessageBox::No}},
        {MsgButtons::Ok, MsgIcon::None, QMessageBox::NoIcon, {QMessageBox::Ok}},
    };
    platform::LinuxMessageBox box;
    for (const auto& c : cases) {
        SeenBox seen;
        closeNextBox(pressEscape, &seen);
        box.show(text, c.buttons, c.icon, QStringLiteral("planet Widget Confirmation Message"));
        EXPECT_EQ(seen.title, QStringLiteral("planet Widget Confirmation Message"));
        EXPECT_EQ(seen.text, text);
        EXPECT_EQ(seen.format, Qt::PlainText);
        EXPECT_EQ(seen.icon, c.expectedIcon);
        // Both lists are compared sorted; the expected ones are already in enum order, Yes before
        // No.
        std::sort(seen.buttons.begin(), seen.buttons.end());
        EXPECT_EQ(seen.buttons, c.expectedButtons);
    }
}

// The closer waits inside the box's loop until the 5 ms timer has ticked three times, showing that
// loop still serves the program's other timers.
TEST(LinuxMessageBox, TimersKeepTickingWhileTheBoxIsOpen) {
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(5);
    closeNextBox([&ticks](QMessageBox* box) {
        // wait inside the box's loop until the program's timer has ticked
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 3, 2000);
        box->button(QMessageBox::Ok)->click();
    });
    platform::LinuxMessageBox().show(QStringLiteral("x"), MsgButtons::Ok, MsgIcon::None,
                                     QStringLiteral("t"));
    EXPECT_GE(ticks, 3);
}
