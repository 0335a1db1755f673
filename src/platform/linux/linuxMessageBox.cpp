/*
 * Shows a message in a modal QMessageBox, with Yes and No or a single Ok, and turns the button
 * pressed into a MsgAnswer; a box closed without a choice gives the cancel answer.
 */
#include "platform/linux/linuxMessageBox.h"

#include "platform/quietly.h"

#include <QMessageBox>

namespace platform {

namespace {
// The answer for a box left without a choice: No for a Yes/No question, Ok otherwise, since Ok is
// the only button those boxes have.
MsgAnswer fCancelAnswer(MsgButtons buttons) {
    return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
}

MsgAnswer fShowBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) {
    const bool question = buttons == MsgButtons::YesNo;
    QMessageBox box(icon == MsgIcon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                    title, text, question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    // Messages carry file names and commands the user typed; markup in them
    // must show as typed, not be rendered.
    box.setTextFormat(Qt::PlainText);
    // Escape presses No on a question and Ok otherwise, so a dismissed box maps to a known answer.
    box.setEscapeButton(question ? QMessageBox::No : QMessageBox::Ok);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::Ok:
        return MsgAnswer::Ok;
    default:
        return fCancelAnswer(buttons);
    }
}
} // namespace

MsgAnswer LinuxMessageBox::show(const QString& text, MsgButtons buttons, MsgIcon icon,
                                const QString& title) {
    // The cancel answer is also the value handed to quietly alongside the box.
    return quietly(fCancelAnswer(buttons), [&] { return fShowBox(text, buttons, icon, title); });
}

} // namespace platform
