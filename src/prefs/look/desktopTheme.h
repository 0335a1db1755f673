#pragma once
// What automatic mode reads of the desktop: its button-face colour and whether
// the desktop draws with a modern style. Both come from Qt: the application
// palette under the desktop's platform theme, and the application style.
#include <QtGlobal>

// The desktop's button face as red | green << 8 | blue << 16.
quint32 fDesktopButtonFace();
// False only while Qt draws with its classic "Windows" style.
bool fVisualStylesActive();
