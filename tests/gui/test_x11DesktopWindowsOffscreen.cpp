// Off an X11 display (here the offscreen platform) the desktop-window service
// changes nothing and does not fail.
#include "platform/linux/x11DesktopWindows.h"

#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

// The window is shown first so it has a native handle, and its flags are recorded before any call
// so the test can tell that nothing changed.
TEST(X11DesktopWindowsOffscreen, EveryCallIsAQuietNoOp) {
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.resize(50, 50);
    window.show();
    const Qt::WindowFlags before = window.windowFlags();

    platform::X11DesktopWindows service;
    service.setWindowLevel(&window, 2);
    service.setShowInTaskbar(&window, false);
    service.setInputShape(&window, QRegion());
    // Null windows are passed as well; each call must return without doing anything.
    service.setInputShape(nullptr, QRegion(0, 0, 1, 1));
    service.setWindowLevel(nullptr, 0);
    // Hiding and showing again before the checks also catches a change that would take effect only
    // when the window is shown.
    window.hide();
    window.show();

    EXPECT_EQ(window.windowFlags(), before);
    EXPECT_EQ(window.windowHandle()->flags() & Qt::WindowStaysOnTopHint, Qt::WindowFlags());
    EXPECT_FALSE(window.property("_platformSkipTaskbar").isValid());
}
