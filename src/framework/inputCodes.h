#pragma once
// Qt input translated to the codes the program's handlers speak: button masks
// (1 left, 2 right, 4 middle), modifier masks (1 Shift, 2 Ctrl, 4 Alt),
// wheel key states (1 left, 2 right, 4 Shift, 8 Ctrl, 16 middle) and virtual
// key codes (16 Shift, 17 Ctrl, 116 F5, 65 'A' ...).
#include <Qt>

namespace fw {

int fButtonCode(Qt::MouseButton button);
int fButtonMask(Qt::MouseButtons buttons);
int fShiftMask(Qt::KeyboardModifiers modifiers);
int fWheelKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
int fVirtualKey(int qtKey);

} // namespace fw
