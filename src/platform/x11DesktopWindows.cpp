#include "platform/x11DesktopWindows.h"

#include "platform/desktopWindowRules.h"
#include "platform/quietly.h"
#include "platform/x11Display.h"
#include "platform/x11WindowState.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <xcb/shape.h>

namespace platform {

namespace {
// The taskbar wish, stored on the window itself so it lives exactly as long.
constexpr const char* kSkipTaskbarProperty = "_platformSkipTaskbar";

xcb_window_t fXWindow(QWidget* window) {
    return static_cast<xcb_window_t>(window->winId());
}

void applySkipTaskbar(xcb_connection_t* conn, QWidget* window) {
    const QVariant skip = window->property(kSkipTaskbarProperty);
    if (!skip.isValid()) {
        return;
    }
    x11::setNetWmStates(conn, fXWindow(window),
                        {x11::fAtom(conn, "_NET_WM_STATE_SKIP_TASKBAR"),
                         x11::fAtom(conn, "_NET_WM_STATE_SKIP_PAGER")},
                        skip.toBool());
}

void setShape(xcb_connection_t* conn, xcb_window_t window, xcb_shape_kind_t kind,
              const std::vector<xcb_rectangle_t>& rects) {
    xcb_shape_rectangles(conn, XCB_SHAPE_SO_SET, kind, XCB_CLIP_ORDERING_UNSORTED, window, 0, 0,
                         static_cast<uint32_t>(rects.size()), rects.data());
}

void applyInputShape(xcb_connection_t* conn, QWidget* window, const QRegion& shape) {
    const xcb_window_t id = fXWindow(window);
    const std::vector<xcb_rectangle_t> rects = fShapeRects(shape, window->devicePixelRatioF());
    setShape(conn, id, XCB_SHAPE_SK_INPUT, rects);
    // Without a compositor the transparent part of the window would show as
    // black, so the window is cut to the same shape. With one, the alpha
    // channel does that job and a cut would only lose the soft edges.
    if (x11::fCompositorRunning(conn, id)) {
        xcb_shape_mask(conn, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, id, 0, 0, XCB_PIXMAP_NONE);
    } else {
        setShape(conn, id, XCB_SHAPE_SK_BOUNDING, rects);
    }
    xcb_flush(conn);
}
} // namespace

void X11DesktopWindows::setWindowLevel(QWidget* window, int level) {
    quietly([&] {
        const std::optional<Qt::WindowFlags> flags =
            window ? fWindowLevelFlags(window->windowFlags(), level) : std::nullopt;
        if (!flags || !x11::fX11Connection()) {
            return;
        }
        // QWidget::setWindowFlags would hide the window; telling the widget and
        // its native window separately keeps it on screen. Qt's X11 backend
        // then maintains ABOVE / BELOW itself, also each time it maps the window.
        window->overrideWindowFlags(*flags);
        if (QWindow* handle = window->windowHandle()) {
            handle->setFlags(*flags);
        }
    });
}

void X11DesktopWindows::setShowInTaskbar(QWidget* window, bool show) {
    quietly([&] {
        xcb_connection_t* conn = x11::fX11Connection();
        if (!window || !conn) {
            return;
        }
        window->setProperty(kSkipTaskbarProperty, !show);
        window->installEventFilter(this);
        if (window->windowHandle()) {
            applySkipTaskbar(conn, window);
        }
    });
}

void X11DesktopWindows::setInputShape(QWidget* window, const QRegion& shape) {
    quietly([&] {
        xcb_connection_t* conn = x11::fX11Connection();
        if (window && conn && x11::fShapeExtensionPresent(conn)) {
            applyInputShape(conn, window, shape);
        }
    });
}

bool X11DesktopWindows::eventFilter(QObject* watched, QEvent* event) {
    // Show arrives before the window is mapped, so the states are written to
    // the property that the window manager reads when it maps the window.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        quietly([&] {
            if (xcb_connection_t* conn = x11::fX11Connection()) {
                applySkipTaskbar(conn, static_cast<QWidget*>(watched));
            }
        });
    }
    return false;
}

} // namespace platform
