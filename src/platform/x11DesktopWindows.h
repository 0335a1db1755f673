#pragma once
// Window level, taskbar presence and input shape on an X11 desktop. On any
// other platform (offscreen, wayland) every call does nothing.
#include "platform/desktopWindows.h"

#include <QObject>
#include <xcb/xcb.h>

class QWindow;

namespace platform {

class X11DesktopWindows : public QObject, public IDesktopWindows {
public:
    void setWindowLevel(QWidget* window, int level) override;
    // The wish is kept on the window and applied again each time it is shown:
    // the window manager drops a window's states when it is hidden.
    void setShowInTaskbar(QWidget* window, bool show) override;
    // Kept too, and set again once the window manager has taken the window over.
    void setInputShape(QWidget* window, const QRegion& shape) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QWidget* window);
    void onShow(xcb_connection_t* conn, QWidget* window);
    void onExpose(xcb_connection_t* conn, QWindow* handle);
};

} // namespace platform
