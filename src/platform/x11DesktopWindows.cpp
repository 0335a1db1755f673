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
// The wishes are stored on the window itself so they live exactly as long.
constexpr const char* kSkipTaskbarProperty = "_platformSkipTaskbar";
constexpr const char* kInputShapeProperty = "_platformInputShape";
constexpr const char* kShapeAfterMapProperty = "_platformShapeAfterMap";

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
        watch(window);
        if (window->windowHandle()) {
            applySkipTaskbar(conn, window);
        }
    });
}

void X11DesktopWindows::setInputShape(QWidget* window, const QRegion& shape) {
    quietly([&] {
        xcb_connection_t* conn = x11::fX11Connection();
        if (window && conn && x11::fShapeExtensionPresent(conn)) {
            window->setProperty(kInputShapeProperty, QVariant::fromValue(shape));
            applyInputShape(conn, window, shape);
            watch(window);
        }
    });
}

void X11DesktopWindows::watch(QWidget* window) {
    window->installEventFilter(this);
    if (QWindow* handle = window->windowHandle()) {
        handle->installEventFilter(this);
    }
}

bool X11DesktopWindows::eventFilter(QObject* watched, QEvent* event) {
    quietly([&] {
        xcb_connection_t* conn = x11::fX11Connection();
        if (!conn) {
            return;
        }
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            onShow(conn, static_cast<QWidget*>(watched));
        } else if (event->type() == QEvent::Expose && watched->isWindowType()) {
            onExpose(conn, static_cast<QWindow*>(watched));
        }
    });
    return false;
}

// Show arrives before the window is mapped, so the taskbar states are written
// to the property the window manager reads when it takes the window over.
void X11DesktopWindows::onShow(xcb_connection_t* conn, QWidget* window) {
    watch(window); // its native window may be new
    applySkipTaskbar(conn, window);
    if (window->property(kInputShapeProperty).isValid()) {
        window->setProperty(kShapeAfterMapProperty, true);
    }
}

// A window manager learns of an input shape from the shape change event,
// which it only asks for once it manages the window; a shape set before that
// would be lost on it, so the first exposure after each show sets it again.
void X11DesktopWindows::onExpose(xcb_connection_t* conn, QWindow* handle) {
    QWidget* window = handle->isExposed() ? QWidget::find(handle->winId()) : nullptr;
    if (!window || !window->property(kShapeAfterMapProperty).toBool()) {
        return;
    }
    window->setProperty(kShapeAfterMapProperty, false);
    applyInputShape(conn, window, window->property(kInputShapeProperty).value<QRegion>());
}

} // namespace platform
