#include "platform/linux/x11DesktopWindows.h"

#include "platform/linux/desktopWindowRules.h"
#include "platform/linux/x11CompositorWatch.h"
#include "platform/linux/x11Display.h"
#include "platform/linux/x11WindowState.h"
#include "platform/quietly.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPointF>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <xcb/shape.h>

namespace platform {

namespace {
// The wishes are stored on the window itself so they live exactly as long.
constexpr const char* kLevelProperty = "_platformWindowLevel";
constexpr const char* kSkipTaskbarProperty = "_platformSkipTaskbar";
constexpr const char* kInputShapeProperty = "_platformInputShape";
constexpr const char* kDialogProperty = "_platformDialog";
constexpr const char* kMoveAnswersProperty = "_platformMoveAnswers";

xcb_window_t fXWindow(QWidget* window) {
    return static_cast<xcb_window_t>(window->winId());
}

bool fIsDesktopLevel(const QWidget* window) {
    const QVariant level = window->property(kLevelProperty);
    return level.isValid() && level.toInt() == 0;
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

// Qt keeps ABOVE / BELOW itself while the window is shown and writes them
// before each mapping; this only repairs what a window manager dropped.
void applyLevelStates(xcb_connection_t* conn, QWidget* window) {
    const QVariant level = window->property(kLevelProperty);
    if (!level.isValid()) {
        return;
    }
    const xcb_atom_t above = x11::fAtom(conn, "_NET_WM_STATE_ABOVE");
    const xcb_atom_t below = x11::fAtom(conn, "_NET_WM_STATE_BELOW");
    const int value = level.toInt();
    x11::setNetWmStates(conn, fXWindow(window), {above}, value == 2);
    x11::setNetWmStates(conn, fXWindow(window), {below}, value == 0);
}

// The type the window manager is to see in place of Qt's own: a dialog, or a
// desktop window for a window kept below all others, which window managers
// leave shown and in place when they show the desktop (_NET_SHOWING_DESKTOP)
// and keep beneath every other window. Nothing for any other window.
const char* fWindowType(const QWidget* window) {
    if (window->property(kDialogProperty).toBool()) {
        return "_NET_WM_WINDOW_TYPE_DIALOG";
    }
    return fIsDesktopLevel(window) ? "_NET_WM_WINDOW_TYPE_DESKTOP" : nullptr;
}

// Qt writes the window type when it makes the native window and when its
// flags change; this replaces it before the window manager first reads it, at
// each showing (a managed window's type is read once).
void applyWindowType(xcb_connection_t* conn, QWidget* window) {
    const char* name = fWindowType(window);
    if (!name) {
        return;
    }
    const xcb_atom_t type = x11::fAtom(conn, name);
    xcb_change_property(conn, XCB_PROP_MODE_REPLACE, fXWindow(window),
                        x11::fAtom(conn, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &type);
    xcb_flush(conn);
}

void setShape(xcb_connection_t* conn, xcb_window_t window, xcb_shape_kind_t kind,
              const std::vector<xcb_rectangle_t>& rects) {
    xcb_shape_rectangles(conn, XCB_SHAPE_SO_SET, kind, XCB_CLIP_ORDERING_UNSORTED, window, 0, 0,
                         static_cast<uint32_t>(rects.size()), rects.data());
}

void applyInputShape(xcb_connection_t* conn, QWidget* window) {
    const QVariant shape = window->property(kInputShapeProperty);
    if (!shape.isValid() || !x11::fShapeExtensionPresent(conn)) {
        return;
    }
    const xcb_window_t id = fXWindow(window);
    const std::vector<xcb_rectangle_t> rects =
        fShapeRects(shape.value<QRegion>(), window->devicePixelRatioF());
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
        // then sets ABOVE / BELOW itself, also each time it maps the window.
        window->overrideWindowFlags(*flags);
        if (QWindow* handle = window->windowHandle()) {
            handle->setFlags(*flags);
        }
        const bool wasDesktop = fIsDesktopLevel(window);
        window->setProperty(kLevelProperty, level);
        watch(window);
        if (!window->windowHandle()) {
            return;
        }
        xcb_connection_t* conn = x11::fX11Connection();
        applyWindowType(conn, window);
        // The window manager reads a window's type when it takes the window
        // over: a shown window becomes or stops being a desktop window only by
        // being mapped again. Hidden and shown by Qt it would be a new window.
        if (wasDesktop != fIsDesktopLevel(window) && window->isVisible()) {
            x11::remapWindow(conn, fXWindow(window));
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
        if (window && conn) {
            window->setProperty(kInputShapeProperty, QVariant::fromValue(shape));
            applyInputShape(conn, window);
            watch(window);
        }
    });
}

void X11DesktopWindows::setDialogType(QWidget* window) {
    quietly([&] {
        xcb_connection_t* conn = x11::fX11Connection();
        if (!window || !conn) {
            return;
        }
        window->setProperty(kDialogProperty, true);
        watch(window);
        if (window->windowHandle()) {
            applyWindowType(conn, window);
        }
    });
}

std::optional<QPoint> X11DesktopWindows::realPosition(QWidget* window) {
    std::optional<QPoint> position;
    quietly([&] {
        // A hidden window's native one keeps whatever place it last had on
        // screen; it is where the program says until it shows.
        xcb_connection_t* conn = x11::fX11Connection();
        if (!window || !conn || !window->windowHandle() || !window->isVisible()) {
            return;
        }
        const std::optional<QPoint> native = x11::fRootPosition(conn, fXWindow(window));
        if (native) {
            position = (QPointF(*native) / window->devicePixelRatioF()).toPoint();
        }
    });
    return position;
}

bool X11DesktopWindows::startSystemMove(QWidget* window) {
    bool started = false;
    quietly([&] {
        if (window && window->windowHandle() && x11::fX11Connection()) {
            started = window->windowHandle()->startSystemMove();
        }
    });
    return started;
}

bool X11DesktopWindows::supportsWindowLevels() {
    bool supported = true;
    quietly([&] {
        if (xcb_connection_t* conn = x11::fX11Connection()) {
            const QList<xcb_atom_t> atoms = x11::fNetSupported(conn);
            supported = atoms.contains(x11::fAtom(conn, "_NET_WM_STATE_ABOVE")) &&
                        atoms.contains(x11::fAtom(conn, "_NET_WM_STATE_BELOW"));
        }
    });
    return supported;
}

QPointF X11DesktopWindows::pointerInWindow(QWidget* window, QPointF reported) {
    if (!window || m_lastPointer.window != window || m_lastPointer.local != reported) {
        return reported;
    }
    return m_lastPointer.global - QPointF(placedPosition(window));
}

int X11DesktopWindows::moveAnswers(QWidget* window) {
    return window ? window->property(kMoveAnswersProperty).toInt() : -1;
}

void X11DesktopWindows::watch(QWidget* window) {
    window->installEventFilter(this);
    if (!m_nativeFilterInstalled) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        m_nativeFilterInstalled = true;
        if (xcb_connection_t* conn = x11::fX11Connection()) {
            x11::watchCompositorSelections(conn);
        }
    }
}

// Show arrives before the window is mapped, so the taskbar states are written
// to the property the window manager reads when it takes the window over. A
// mouse event is noted before the window has it, for pointerInWindow.
bool X11DesktopWindows::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress ||
        event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        m_lastPointer = {static_cast<QWidget*>(watched), mouse->position(),
                         mouse->globalPosition()};
    }
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        quietly([&] {
            if (xcb_connection_t* conn = x11::fX11Connection()) {
                applySkipTaskbar(conn, static_cast<QWidget*>(watched));
                applyWindowType(conn, static_cast<QWidget*>(watched));
            }
        });
    }
    return false;
}

// What was written before the mapping is not always what the window manager
// goes by: a window shown again at once may still be in the middle of being
// let go (which erases its states), and a shape set before the window manager
// watched the window never reaches it. So each time a window manager marks
// one of our windows as managed (WM_STATE), everything is applied again.
bool X11DesktopWindows::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if (xcb_connection_t* conn = x11::fX11Connection();
        conn && x11::fIsCompositorChange(conn, event)) {
        quietly([&] { onCompositorChange(conn); });
        return false;
    }
    constexpr uint8_t kSentByOtherClient = 0x80;
    if ((event->response_type & ~kSentByOtherClient) == XCB_CONFIGURE_NOTIFY) {
        const auto* notify = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
        if (QWidget* window = QWidget::find(notify->window)) {
            window->setProperty(kMoveAnswersProperty,
                                window->property(kMoveAnswersProperty).toInt() + 1);
        }
        return false;
    }
    if ((event->response_type & ~kSentByOtherClient) != XCB_PROPERTY_NOTIFY) {
        return false;
    }
    quietly([&] {
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        xcb_connection_t* conn = x11::fX11Connection();
        if (conn && notify->state == XCB_PROPERTY_NEW_VALUE &&
            notify->atom == x11::fAtom(conn, "WM_STATE")) {
            onManaged(conn, notify->window);
        }
    });
    return false;
}

void X11DesktopWindows::onManaged(xcb_connection_t* conn, xcb_window_t id) {
    QWidget* window = QWidget::find(id);
    if (window && x11::fIsManaged(conn, id)) {
        applyLevelStates(conn, window);
        applySkipTaskbar(conn, window);
        applyInputShape(conn, window);
    }
}

// A compositor that stops would leave the transparent part of each window
// black, and one that starts would be handed windows cut to their shape:
// every shaped window is cut or uncut again at once.
void X11DesktopWindows::onCompositorChange(xcb_connection_t* conn) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowHandle() && window->property(kInputShapeProperty).isValid()) {
            applyInputShape(conn, window);
        }
    }
}

} // namespace platform
