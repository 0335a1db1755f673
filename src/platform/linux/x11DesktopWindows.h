#pragma once
// Window level, taskbar presence and input shape on an X11 desktop. On any
// other platform (offscreen, wayland) every call does nothing.
#include "platform/desktopWindows.h"

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointF>
#include <xcb/xcb.h>

namespace platform {

class X11DesktopWindows : public QObject,
                          public QAbstractNativeEventFilter,
                          public IDesktopWindows {
public:
    void setWindowLevel(QWidget* window, int level) override;
    // The wish is kept on the window and applied again each time it is shown:
    // the window manager drops a window's states when it is hidden.
    void setShowInTaskbar(QWidget* window, bool show) override;
    // Kept too. All three are applied again whenever a window manager takes
    // the window over; the shape also whenever a compositing manager starts or stops.
    void setInputShape(QWidget* window, const QRegion& shape) override;
    // Written before each mapping, where the window manager reads it.
    void setDialogType(QWidget* window) override;
    std::optional<QPoint> realPosition(QWidget* window) override;
    bool startSystemMove(QWidget* window) override;
    // Asked of the window manager each time (_NET_SUPPORTED): it may change.
    bool supportsWindowLevels() override;
    // From the event's place on the screen: the server reports a position in
    // the window against where the window was when the pointer moved, and a
    // window manager that is slow to carry out the drag's moves leaves that
    // behind the place the program asked for.
    QPointF pointerInWindow(QWidget* window, QPointF reported) override;
    int moveAnswers(QWidget* window) override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QWidget* window);
    void onManaged(xcb_connection_t* conn, xcb_window_t id);
    void onCompositorChange(xcb_connection_t* conn);

    bool m_nativeFilterInstalled = false;
    // The last mouse event seen on a watched window: where it was reported
    // in the window and on the screen.
    struct PointerEvent {
        const QWidget* window = nullptr;
        QPointF local;
        QPointF global;
    };
    PointerEvent m_lastPointer;
};

} // namespace platform
