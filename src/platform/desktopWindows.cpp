/*
 * Default moves: the widget's own move and pos, with no window-manager adjustment.
 */
#include "platform/desktopWindows.h"

#include <QWidget>

namespace platform {

void IDesktopWindows::moveWindow(QWidget* window, QPoint to) {
    window->move(to);
}

QPoint IDesktopWindows::placedPosition(const QWidget* window) {
    return window->pos();
}

} // namespace platform
