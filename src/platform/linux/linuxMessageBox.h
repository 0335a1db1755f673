#pragma once
// Message boxes as modal QMessageBox dialogs. exec() runs a nested event loop,
// so the program's timers keep ticking while a box is open.
#include "platform/messageBox.h"

namespace platform {

class LinuxMessageBox : public IMessageBox {
public:
    MsgAnswer show(const QString& text, MsgButtons buttons, MsgIcon icon,
                   const QString& title) override;
};

} // namespace platform
